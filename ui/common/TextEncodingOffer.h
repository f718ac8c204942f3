// A character typed or imported that the song's text encoding cannot hold:
// the user is offered to convert the song's words to UTF-8 first (one
// Edit > Undo step), never a "?" in its place.
#pragma once

#include <string>

#include "SongContainer.h"

class TMainWindowLink;

// Asks; on yes converts the song's words to UTF-8 and answers true.
bool OfferUtf8Conversion(TMainWindowLink& window, const std::string& badChar);
// Only asks (the caller converts, as part of its own change): true on yes.
bool AskUtf8Conversion(TMainWindowLink& window, const std::string& badChar);
// Converts the song's words to UTF-8 as one step named by the menu item.
bool ConvertWordsToUtf8(TMainWindowLink& window);
// Converts the song's words to `to` as one Edit > Undo step; refused, with a
// message naming the first character that does not fit, when one does not.
bool ConvertWordsTo(TMainWindowLink& window, TTextEncoding to);
