/*
 * Fills the four camp entries once when the window is set up, then rewrites one countdown each
 * second. The proxy numbers camps from 1 while the arrays here count from 0, so the current camp
 * is turned into index at setup and RefreshTimer relies on that stored value from then on. The
 * current and the next camp both write to labelTimer, each in its own slot.
 */
#include "economy/lottery/LotteryAstrologyCampView.h"

#include "economy/lottery/LotteryProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Lottery::View::Astrology {

using GameBase::Language::Language;
using Model::LotteryProxy;

void LotteryAstrologyCampView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    labelTitle = parts.TryGet<Engine::UILabel>("core/title");
    labelDesc = parts.TryGet<Engine::UILabel>("core/desc");
    for (size_t i = 0; i < 4; ++i) {
        const std::string c = "core/camp" + std::to_string(i);
        labelCampNames[i] = gameObject()->Find(c + "/name");
        labelCampdesc[i] = parts.TryGet<Engine::UILabel>(c + "/desc");
        labelTimer[i] = parts.TryGet<Engine::UILabel>(c + "/timer");
        spriteNext[i] = parts.TryGet<Engine::UISprite>(c + "/marker");
    }
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    if (labelTitle)
        labelTitle->text(Language::GetLanguageById(WordTitle));
    if (labelDesc)
        labelDesc->text(Language::GetLanguageById(WordDesc));
    const LotteryProxy* p = LotteryProxy::Instance();
    const uint32_t current = p && p->StarInfo() ? p->StarInfo()->astrologyCountry : 0;
    // Camp 3 gives index 2. An unknown camp (0, or no star info yet) falls back to the first
    // entry, and a camp above 4 gives an index that RefreshTimer rejects.
    index = current > 0 ? current - 1 : 0;
    for (size_t i = 0; i < 4; ++i) {
        if (labelCampNames[i])
            UI::UIUtil::SetText(labelCampNames[i].get(), Language::GetLanguageById(nameWordsID[i]));
        if (labelCampdesc[i])
            labelCampdesc[i]->text(Language::GetLanguageById(descWordsID[i]));
        // Every timer starts hidden; only the current and next camps turn theirs on again below,
        // so this must run before RefreshTimer.
        if (labelTimer[i])
            labelTimer[i]->gameObject()->SetActive(false);
        // The marker shows the current camp in normal colour and grays the other three, despite
        // the field's name.
        if (spriteNext[i])
            spriteNext[i]->color(i == index ? UI::UIUtil::NormalColor : UI::UIUtil::GrayColor);
    }
    RefreshTimer();
    // A camp outside 1..4 has no next camp to mark.
    if (current >= 1 && current <= 4)
        if (auto& next = labelTimer[NextCamp(current) - 1]) {
            // With camp 4 current, NextCamp gives 1 and slot 0 gets the text. The slot is never
            // the current camp's, so the repeating countdown doesn't overwrite it.
            next->gameObject()->SetActive(true);
            next->text(Language::GetLanguageById(WordNext));
        }
    // The first repeat comes a second from now, which is why RefreshTimer was also called directly
    // above.
    InvokeRepeating("RefreshTimer", 1, 1, [this] { RefreshTimer(); });
}

void LotteryAstrologyCampView::RefreshTimer() {
    const LotteryProxy* p = LotteryProxy::Instance();
    if (!p || !p->StarInfo() || index >= 4 || !labelTimer[index])
        return;
    labelTimer[index]->gameObject()->SetActive(true);
    labelTimer[index]->text(Language::GetLanguageById(
        WordCurrent, UI::TimeUtil::FormatTimeToHMS(p->StarInfo()->AstrologyCountryNextSeconds())));
}

void LotteryAstrologyCampView::OnDestroy() {
    RefreshTimer();
    BaseView::OnDestroy();
}

void LotteryAstrologyCampView::ClickCloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Lottery::View::Astrology
