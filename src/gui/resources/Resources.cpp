#include "gui/resources/Resources.h"

#include <QtGlobal>

void initKivroResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(kivro);
        return true;
    }();
    Q_UNUSED(done);
}
