#ifndef ORRELIN_VIEW_GENOME_CURSOR_ROW_H
#define ORRELIN_VIEW_GENOME_CURSOR_ROW_H

// The row under the mouse and the mouse's place across the view, from the
// position the page keeps (pixels, y from the bottom of the view).

class Genome;
class GenomePage;

// The first visible row, from the bottom, whose band [k, k + 1] holds the
// mouse's height in rows (a height on the line between two rows belongs to
// the lower one); null when none does.
const Genome* row_at_cursor(const GenomePage& page);

// The mouse's distance from the left edge of the view, in bases.
float cursor_offset(const GenomePage& page);

#endif
