// The font configuration read ahead; see font_configuration_warmup.h.
#include "platform/font_configuration_warmup.h"

#include <fontconfig/fontconfig.h>

namespace morvex {

FontConfigurationWarmUp::FontConfigurationWarmUp() : m_thread([] { FcInit(); }) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    m_thread.join();
}

} // namespace morvex
