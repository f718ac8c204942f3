// A character typed or imported that the song's text encoding cannot hold:
// the user is offered to convert the song's words to UTF-8 first (one
// Edit > Undo step), never a "?" in its place.
#pragma once

#include <string>

class TMainWindowLink;

// Asks; on yes converts the song's words to UTF-8 and answers true.
bool OfferUtf8Conversion(TMainWindowLink& window, const std::string& badChar);
// Converts the song's words to UTF-8 as one step named by the menu item.
bool ConvertWordsToUtf8(TMainWindowLink& window);
