#pragma once

// The look of every window of the game: the Fusion style with its standard palette, so that the
// controls keep one look on every desktop beside the table's fixed colours, and a dotted frame
// around the caption of the push button that has the keyboard focus, as desktop buttons show
// it. Call once, after the QApplication exists and before the first window is made.
void useGameStyle();
