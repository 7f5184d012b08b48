#pragma once

namespace core {

// How an opened stream treats an existing or missing file.
enum class FileMode {
  CreateNew,     // fails when the file exists
  Create,        // creates or truncates
  Open,          // fails when the file is missing
  OpenOrCreate,  // keeps existing contents
  Truncate,      // fails when the file is missing, then empties it
  Append,        // creates when missing, writes at the end
};

enum class FileAccess { Read, Write, ReadWrite };

// What other openers of the same file may do. Desktop file systems do not lock files, so it is advisory.
enum class FileShare { None, Read, Write, ReadWrite };

}  // namespace core
