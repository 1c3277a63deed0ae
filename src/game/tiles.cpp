/*
 * Defines the set-name table declared in tiles.h: one display name per set number, entry 0 for no
 * set, 1 to 34 for the single-face sets, then the season and flower sets that SetOfFace maps faces
 * 35 to 42 onto.
 */
#include "tiles.h"

namespace jadeleaf {

const std::array<const char *, SetCount + 1> SetNames = {
    "No name",          "Circle Suit 1",    "Circle Suit 2",    "Circle Suit 3",
    "Circle Suit 4",    "Circle Suit 5",    "Circle Suit 6",    "Circle Suit 7",
    "Circle Suit 8",    "Circle Suit 9",    "Bamboo Suit 1",    "Bamboo Suit 2",
    "Bamboo Suit 3",    "Bamboo Suit 4",    "Bamboo Suit 5",    "Bamboo Suit 6",
    "Bamboo Suit 7",    "Bamboo Suit 8",    "Bamboo Suit 9",    "Character Suit 1",
    "Character Suit 2", "Character Suit 3", "Character Suit 4", "Character Suit 5",
    "Character Suit 6", "Character Suit 7", "Character Suit 8", "Character Suit 9",
    "East Winds",       "South Winds",      "West Winds",       "North Winds",
    "Red Dragons",      "Green Dragons",    "White Dragons",    "Seasons",
    "Flowers",
};

} // namespace jadeleaf
