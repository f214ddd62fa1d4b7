/*
 * Keeps one process-wide handler in a function-local static and hands it each non-empty list of
 * paths, guarded.
 */
#include "platform/open_documents.h"

#include "platform/entry_guard.h"

namespace {

OpenDocumentsHandler& the_handler()
{
    static OpenDocumentsHandler handler;
    return handler;
}

}

void set_open_documents_handler(OpenDocumentsHandler handler)
{
    the_handler() = std::move(handler);
}

void open_documents(const std::vector<std::string>& paths)
{
    if (the_handler() && !paths.empty())
        guarded([&] { the_handler()(paths); });
}
