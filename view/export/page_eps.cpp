#include "view/draw/frame_context.h"
#include "view/export/feedback_estimate.h"
#include "view/export/gl_to_ps.h"
#include "view/genome/genome_page.h"

namespace {

// Room above the top row, as a share of the rows shown.
const float HEADROOM = 0.02f;

// While an EPS frame draws, translucent colours are mixed in advance; on
// every way out the flag drops and the page's own view is loaded again.
class EpsFrames {
public:
    explicit EpsFrames(const GenomePage& page) : m_page(page) { gEPSExport = 1; }
    ~EpsFrames()
    {
        gEPSExport = 0;
        m_page.load_view();
    }
    EpsFrames(const EpsFrames&) = delete;
    EpsFrames& operator=(const EpsFrames&) = delete;

private:
    const GenomePage& m_page;
};

}

void GenomePage::export_eps(const std::string& path)
{
    // Declared first, gone last: the GLtoPS has left feedback mode by then.
    EpsFrames frames(*this);
    GLtoPS ps(path, feedback_estimate(*this));
    do {
        ps.begin();
        draw_frame(1, HEADROOM);
    } while (!ps.end());
}
