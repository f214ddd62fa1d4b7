#include "app/dialogs/picture_saving.h"

#include <string>

#include "app/dialogs/file_dialogs.h"
#include "app/main/main_window_data.h"
#include "view/genome/genome_page.h"

int SaveEPS(MainWindowData* record)
{
    std::string path;
    if (!record || !GetSaveFileName(path))
        return 0;
    record->current_page().export_eps(path);
    return 1;
}

int SaveGIF(MainWindowData* record)
{
    std::string path;
    if (!record || !GetSaveFileName(path))
        return 0;
    // The view draws into a multisampled framebuffer that cannot be read
    // back: the frame is drawn again into a single-sample one and read there.
    GenomePage& page = record->current_page();
    record->window.gl_view().draw_offscreen([&] { page.export_gif(path); });
    return 1;
}
