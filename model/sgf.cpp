#include "model/sgf.h"

FileResult ExportSgfFile(const CTessikDoc&, const std::string&) { return FileResult::Fail("未实现"); }
FileResult ImportSgfFile(CTessikDoc&, const std::string&) { return FileResult::Fail("未实现"); }
