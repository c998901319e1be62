/*
 * Counts holders per thread; the first saves the music setting and the last restores it, while
 * `m_held` keeps one holder from being counted twice.
 */
#include "ui/sound/BgMusicHold.h"

#include "ui/sound/SoundMgr.h"

namespace Zel::UI {

namespace {
struct Holds {
    int count = 0;
    bool saved = false;
};
thread_local Holds holds;
}  // namespace

bool BgMusicHold::Take() {
    if (!m_held) {
        m_held = true;
        // The setting has to be read before the switch-off below, or the saved value would be
        // false.
        if (holds.count++ == 0)
            holds.saved = SoundMgr::BgEnable();
    }
    SoundMgr::BgEnable(false);
    return holds.saved;
}

void BgMusicHold::Release() {
    if (!m_held)
        return;
    m_held = false;
    if (--holds.count == 0)
        SoundMgr::BgEnable(holds.saved);
}

}  // namespace Zel::UI
