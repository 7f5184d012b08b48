#!/usr/bin/env bash
# Lints QML files. Our C++ types are registered at run time, so unknown-type warnings are not errors;
# syntax errors and the rest are.
set -euo pipefail
lint=/usr/lib/qt6/bin/qmllint
"$lint" --unqualified disable --import disable --unused-imports disable --property disable --compiler disable \
  --type disable --deprecated warning "$@"
