/*
 * TGSmid loads TMidi's messages, then LoadMessageRange(languageBase, 170, 187).
 */
#include "GS.h"

TGSmid::TGSmid() = default;

void TGSmid::LoadMessages(int languageBase) {
  TMidi::LoadMessages(languageBase);
  LoadMessageRange(languageBase, 170, 187);
}
