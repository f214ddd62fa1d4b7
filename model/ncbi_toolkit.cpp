/*
 * Sets the toolkit up once per process under std::call_once: a handler that drops every error, all
 * severity levels raised to SEV_MAX, then SeqEntryLoad.
 */
#include "model/ncbi_toolkit.h"

#include <mutex>

#include <ncbi.h>
#include <objsset.h>

namespace {

int LIBCALLBACK swallow_error(const ErrDesc*)
{
    return 1;
}

} // namespace

void init_ncbi_toolkit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        ErrSetHandler(swallow_error);
        ErrSetFatalLevel(SEV_MAX);
        ErrSetMessageLevel(SEV_MAX);
        ErrSetLogLevel(SEV_MAX);
        SeqEntryLoad();
    });
}
