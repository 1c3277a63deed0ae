#pragma once

#include <QString>
#include <string>
#include <vector>

// Writes the listing, each line ended by CR LF, replacing the file in one step so that an old
// listing is never left cut short. Returns the reason when it cannot, else an empty text.
QString writeListingFile(const QString &path, const std::vector<std::string> &lines);
