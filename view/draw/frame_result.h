#ifndef ORRELIN_VIEW_DRAW_FRAME_RESULT_H
#define ORRELIN_VIEW_DRAW_FRAME_RESULT_H

// What GenomePage::draw_frame tells the window. Any value but FRAME_DONE
// asks for another frame at once; FRAME_SKIPPED also says that nothing was
// drawn, so the window must not show (swap) the buffer it left.
enum FrameResult {
    FRAME_DONE = 0,      // drawn; nothing moves
    FRAME_MOVING = 1,    // drawn; the rows glide on
    FRAME_SKIPPED = 2    // too soon after the last glide step: not drawn
};

#endif
