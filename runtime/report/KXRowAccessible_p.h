#pragma once

class QWidget;

namespace korvex {

class TKXReportView;

// What a screen reader finds in the rows: a row's button reads as the row's sentence ("Row 3:
// City is equal to Oslo"), a word as what it says, with what a click on it does (its tooltip)
// as its description; a reader presses both as a click does. The interfaces are made only
// when a reader asks for them, so rows cost nothing more to make.
void InstallRowAccessibility();

// Tells the readers that the sentence of the row whose button this is changed.
void AnnounceRowName(QWidget *button);

// The view whose rows container holds.
void SetViewOfContainer(QWidget *container, TKXReportView *view);

} // namespace korvex
