#pragma once

namespace Zel::UI {

// Keeps the background music off while anything holds it (a voice recording, a voice line playing) and gives
// back the player's setting from before the first hold when the last holder lets go. Holders that overlap
// share one saved setting, so none of them takes another's "off" for the player's choice. A holder holds at
// most once; taking again while holding changes nothing, and letting go without holding does nothing.
class BgMusicHold {
public:
    BgMusicHold() = default;
    // A copy (of a cloned component) holds nothing: only the holder that took the music gives it back.
    BgMusicHold(const BgMusicHold&) {}
    BgMusicHold& operator=(const BgMusicHold&) { return *this; }
    ~BgMusicHold() { Release(); }

    // Turns the music off and gives the player's setting from before the first of the holds now running.
    bool Take();
    void Release();
    bool Held() const { return m_held; }

private:
    bool m_held = false;
};

}  // namespace Zel::UI
