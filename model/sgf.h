// SGF export of the game record and import of a file's main-line moves.
#pragma once

#include <string>

#include "model/document.h"
#include "model/file_result.h"

// Writes the whole record; the document does not change.
FileResult ExportSgfFile(const CTessikDoc& doc, const std::string& path);
// Appends the file's moves to the record and marks the document modified.
FileResult ImportSgfFile(CTessikDoc& doc, const std::string& path);
