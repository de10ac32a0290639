#pragma once

namespace korvex {

// What a screen reader finds in a pop-up list of the selection dialog: a list of list items,
// or, for a list of commands (TKXListBox::SetMenu), a pop-up menu of menu items. A reader
// presses an item as a click chooses it.
void InstallListBoxAccessibility();

} // namespace korvex
