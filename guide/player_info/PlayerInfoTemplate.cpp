/*
 * Turns a row index into one line of text about a regenerating pool. SetData looks the index up in
 * a fixed table, reads the pool and its cap from GameProxy, and shows either the amounts, the
 * "full" word or a countdown from CalcTime. It keeps no values between calls, so the owner has to
 * call it again for the countdown to move.
 */
#include "guide/player_info/PlayerInfoTemplate.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::PlayerInfoMsg::View {

using Game::EBaseResRecoveTimerType;
using Game::EBaseResType;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// word is the language id of the line, which takes the value as its argument. A timer of 0 or more
// is cast straight to EBaseResRecoveTimerType, so these numbers must follow that enum.
struct Row {
    uint32_t word;
    EBaseResType pool, cap;
    int timer;  // -1: the pool itself
};
// Index 0 to 8: stamina, its next point and its full time; energy likewise; punitive attempts likewise.
constexpr Row kRows[9] = {
    {13390007, EBaseResType::TiLi, EBaseResType::TiLiMax, -1},
    {13390008, EBaseResType::TiLi, EBaseResType::TiLiMax, 0},
    {13390009, EBaseResType::TiLi, EBaseResType::TiLiMax, 1},
    {133900010, EBaseResType::JingLi, EBaseResType::JingLiMax, -1},
    {133900011, EBaseResType::JingLi, EBaseResType::JingLiMax, 2},
    {133900012, EBaseResType::JingLi, EBaseResType::JingLiMax, 3},
    {13390028, EBaseResType::PunitiveFreeTime, EBaseResType::PunitiveFreeTimeMax, -1},
    {13390029, EBaseResType::PunitiveFreeTime, EBaseResType::PunitiveFreeTimeMax, 4},
    {13390030, EBaseResType::PunitiveFreeTime, EBaseResType::PunitiveFreeTimeMax, 5},
};
}  // namespace

// Subtracts server time from the recovery time, both in seconds. An end of 1000 at time 940
// formats 60 seconds; at time 1010 the difference of -10 is raised to 0, so a passed moment never
// shows as negative.
std::string PlayerInfoTemplate::CalcTime(EBaseResRecoveTimerType type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* info = game ? game->playerInfo() : nullptr;
    const int64_t end = info ? info->GetBaseResRecoverTime(type) : 0;
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    return UI::TimeUtil::FormatTimeToHMS(std::max<int64_t>(0, end - now));
}

void PlayerInfoTemplate::SetData(uint32_t index) {
    if (!m_contentLabel)
        m_contentLabel = gameObject()->GetComponentInChildren<Engine::UILabel>(true);
    Engine::UILabel* label = m_contentLabel.get();
    if (!label)
        return;
    if (index >= 9) {
        MDebug::Log("index is nor process,index=" + std::to_string(index));
        label->text("");
        return;
    }
    const Row& row = kRows[index];
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t pool = game ? game->GetBaseRes(row.pool) : 0;
    const uint32_t cap = game ? game->GetBaseRes(row.cap) : 0;
    std::string value;
    // Index 4 reads JingLi against JingLiMax with timer 2: at 30 of 50 it shows that timer's
    // countdown, at 50 or above the full word. Index 3 has timer -1 and shows both amounts
    // instead. Without a proxy both are 0, which counts as full.
    if (row.timer < 0)
        value = UI::UIUtil::ParseResCount(pool) + "/" + UI::UIUtil::ParseResCount(cap);
    else if (pool >= cap)
        value = Language::GetLanguageById(WordFull);
    else
        value = CalcTime(static_cast<EBaseResRecoveTimerType>(row.timer));
    label->text(Language::GetLanguageById(row.word, value));
}

}  // namespace Zel::PlayerInfoMsg::View
