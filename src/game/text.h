#pragma once

#include <string>

#if defined(__GNUC__)
#define JADELEAF_PRINTF_FORMAT __attribute__((format(printf, 1, 2)))
#else
#define JADELEAF_PRINTF_FORMAT
#endif

namespace jadeleaf {

// printf-style formatting: the program's texts are printf formats ("%02d", "%3d").
std::string formatText(const char *format, ...) JADELEAF_PRINTF_FORMAT;

} // namespace jadeleaf
