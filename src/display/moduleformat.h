#pragma once

#include <QString>

// Checks of a tile library module before and after the system loads it: the loader trusts a
// module's headers, and the program calls its entry blindly.
namespace jadeleaf {

// Why the file is no complete shared object of this machine's kind, or an empty text: its
// headers and every part the loader maps must lie inside the file.
QString moduleFileProblem(const QString &path);

// Whether `address` lies in an executable part of the loaded module that holds it.
bool isModuleCode(const void *address);

} // namespace jadeleaf
