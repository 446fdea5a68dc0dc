#include "model/record_file.h"

FileResult SaveRecordFile(CTessikDoc&, const std::string&) { return FileResult::Fail("未实现"); }
FileResult OpenRecordFile(CTessikDoc&, const std::string&) { return FileResult::Fail("未实现"); }
