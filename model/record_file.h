// The program's own record file (.wyr): the game record and nothing else.
#pragma once

#include <string>

#include "model/document.h"
#include "model/file_result.h"

// Save As: writes every record entry; on success the document is unmodified and named after the file.
FileResult SaveRecordFile(CTessikDoc& doc, const std::string& path);
// Open: resets the document, then loads the record; the board stays empty at move 0.
FileResult OpenRecordFile(CTessikDoc& doc, const std::string& path);
