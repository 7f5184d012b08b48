#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace contentc {

// A text reference that a source file writes, found where the code would hand it to the game's lookup.
struct CodeReference {
  std::filesystem::path file;
  int line = 0;
  std::string reference;    // with its backslash: "\확인", "\예#2"
  bool fromStrRef = false;  // written as a label's strRef, which takes the key without the backslash
};

// A clip that a scene's Sound element names.
struct ClipReference {
  std::filesystem::path file;
  int line = 0;
  std::string clip;  // "buttonClick.wav"
};

struct CodeScan {
  std::vector<CodeReference> references;
  std::vector<ClipReference> clips;
};

// C++: every string literal (adjacent literals joined, raw literals included) whose text is a
// backslash and then a key, "\\확인" in the source. Comments and character literals are skipped. A
// backslash before plain ASCII with no blank ("\\n", "\\d+") is an escape or a pattern, not a text, and
// a literal joined to something else with '+' is a piece of a built reference, not one itself.
CodeScan ScanCpp(std::string_view source, const std::filesystem::path& file);

// QML and JavaScript: the same literals ('...' too), plus the value literals of every `strRef` (or
// `...StrRef`) binding or assignment, which hold keys without the backslash, and the file names of
// every `Sound { ... }` element's own bindings (objectName and audioFolder aside).
CodeScan ScanQml(std::string_view source, const std::filesystem::path& file);

// Every .cpp, .h, .qml and .js file below the folder, in path order; throws std::runtime_error for a
// file it cannot read.
CodeScan ScanFolder(const std::filesystem::path& folder);

}  // namespace contentc
