// The hidden window that receives the external-control messages; see velmoraplayerapi.h.
#include "plugins/velmoraplayerapi.h"

#include "core/program_windows.h"

namespace morvex {

Tvelmoraplayerapi::Tvelmoraplayerapi(QWidget* parent) : QWidget(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("velmoraplayerapi"));
}

} // namespace morvex
