/*
 * Runs the panel in which the player pays gold, diamonds or items to raise the well's experience
 * and level. Awake binds the widgets and button messages; Start hooks the upgrade event and fills
 * the panel. Both upgrade buttons check the cost locally and then send a number of uses through
 * PlantControl, whose event brings control back to SetMenuBGInfo for a redraw. The price of one
 * use is the waterUpCost list, shared by the display and the checks.
 */
#include "modes/plant/PlantWellView.h"

#include <cmath>
#include <string>

#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Plant::View {

using Controller::PlantControl;
using Game::EBaseResType;
using Game::EGameResType;
using GameBase::Language::Language;
using Model::PlantProxy;

namespace {
using UI::ViewParts::Label;
constexpr Engine::Color kRed(1, 0, 0, 1);

void Red(const Engine::Ref<Engine::UILabel>& label) {
    if (Engine::UILabel* l = label.get())
        l->color(kRed);
}
uint64_t BaseRes(EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}
bool IsRes(const Game::GameResData& e, EBaseResType type) {
    return e.eGameResType == EGameResType::RES && e.subId == static_cast<uint32_t>(type);
}
// Points into the proxy's own data, so the caller must not delete it; null while there is no
// proxy.
Model::WellInfo* Well() {
    PlantProxy* proxy = PlantProxy::Instance();
    return proxy ? &proxy->MyWeelInfo() : nullptr;
}
}  // namespace

void PlantWellView::Awake() {
    using M = Engine::MessageArg;
    // Buttons reach the view by message name, so these strings must match those the prefab sends.
    // "RealClose" is also the name that ClickClose hands to the closing animation.
    RegisterMessage("useButton", [this](const M&) { useButton(); });
    RegisterMessage("useOneKeyUpdateBtn", [this](const M&) { useOneKeyUpdateBtn(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder p(self);
    core = self->Find("core");
    wellLVLabel = p.TryGet<Engine::UILabel>("core/level");
    lvSlider = p.TryGet<Engine::UIProgressBar>("core/exp");
    lvExpLabel = p.TryGet<Engine::UILabel>("core/expLabel");
    speedUPLabel = p.TryGet<Engine::UILabel>("core/speedUp");
    OldSpeedupTime = p.TryGet<Engine::UILabel>("core/oldTime");
    NewSpeedupTime = p.TryGet<Engine::UILabel>("core/newTime");
    iconName = p.TryGet<Engine::UILabel>("core/cost/name");
    iconDes = p.TryGet<Engine::UILabel>("core/cost/des");
    iconCount = p.TryGet<Engine::UILabel>("core/cost/count");
    framgBG = p.TryGet<Engine::UISprite>("core/cost/frame");
    needGoldLabel = p.TryGet<Engine::UILabel>("core/needGold");
    oneKeyneedGoldLabel = p.TryGet<Engine::UILabel>("core/oneKeyNeedGold");
    useBtnLabel = p.TryGet<Engine::UILabel>("core/btnUse/Label");
    oneKeyuseBtnLabel = p.TryGet<Engine::UILabel>("core/btnOneKey/Label");
}

// The hook is set before the first fill. m_hooked records it, so OnDestroy removes only a handler
// that was really added.
void PlantWellView::Start() {
    if (PlantControl* c = PlantControl::Instance()) {
        c->refreshUpWaterWellDelegate.Add(this, &PlantWellView::SetMenuBGInfo);
        m_hooked = true;
    }
    SetMenuBGInfo();
}

void PlantWellView::OnDestroy() {
    if (m_hooked)
        if (PlantControl* c = PlantControl::Instance())
            c->refreshUpWaterWellDelegate.Remove(this, &PlantWellView::SetMenuBGInfo);
}

// Redraws the whole panel from the current well, the level table and the player's resources; it
// runs on opening and after each upgrade event.
void PlantWellView::SetMenuBGInfo() {
    const Model::WellInfo* well = Well();
    if (!well)
        return;
    const auto& levels = Model::WellData::GetWellDataDic();
    Label(wellLVLabel, std::to_string(well->curLV) + "/" + std::to_string(levels.size()));
    Label(speedUPLabel, Language::GetLanguageById(WordSpeedUp));
    auto row = Model::WellData::GetWellData(well->curLV);
    // The last level has no next row, so the new time repeats the old one. With 30 now and 40 in
    // the next row the labels read "30s" and "40s".
    auto next = Model::WellData::GetWellData(well->curLV + 1);
    const std::string old = std::to_string(row ? row->timeReduce : 0) + "s";
    Label(OldSpeedupTime, old);
    Label(NewSpeedupTime, next ? std::to_string(next->timeReduce) + "s" : old);
    Label(useBtnLabel, Language::GetLanguageById(WordUse));
    Label(oneKeyuseBtnLabel, Language::GetLanguageById(WordOneKey));
    // The row's Exp is what the current level needs: 45 of 60 fills the bar to 0.75. Without a row
    // it is 0, and the test below avoids dividing by it.
    const uint32_t exp = row ? row->Exp : 0;
    if (Engine::UIProgressBar* bar = lvSlider.get())
        bar->value(exp == 0 ? 0.0f : static_cast<float>(well->curExp) / static_cast<float>(exp));
    Label(lvExpLabel, std::to_string(well->curExp) + "/" + std::to_string(exp));
    for (const Game::GameResData& entry : Game::GameData::GetGameData().waterUpCost) {
        if (entry.eGameResType == EGameResType::RES) {
            Label(needGoldLabel, std::to_string(entry.count));
            if (IsRes(entry, EBaseResType::Gold)) {
                const uint64_t gold = BaseRes(EBaseResType::Gold);
                if (gold < entry.count)
                    Red(needGoldLabel);
                if (OwnFlower == 0)
                    Label(needGoldLabel, "0");
                // The one-key price covers as many uses as there are owned items: 200 gold per use
                // and 7 items give 1400. The cast comes before the multiplication so that a large
                // product does not wrap at 32 bits.
                const uint64_t oneKey = static_cast<uint64_t>(entry.count) * OwnFlower;
                Label(oneKeyneedGoldLabel, std::to_string(oneKey));
                if (gold < oneKey)
                    Red(oneKeyneedGoldLabel);
            } else if (IsRes(entry, EBaseResType::Diamond) && BaseRes(EBaseResType::Diamond) < entry.count) {
                Red(needGoldLabel);
            }
        } else if (entry.eGameResType == EGameResType::ITEM) {
            // The icon is created on the first redraw and reused afterwards; creating it each time
            // would pile up copies in the holder.
            if (!bigView)
                if (Engine::SceneObject* holder = gameObject()->Find("core/cost/icon"))
                    bigView = UI::GameResUtil::GetBaseResBigView(holder, true);
            if (UI::GameResBigView* icon = bigView.get()) {
                // The icon's own name and count are off because iconName and iconCount show them
                // beside it.
                icon->isShowName = false;
                icon->isShowCount = false;
                icon->GameResData(entry);
            }
            Label(iconName, UI::GameResUtil::GetGameResColorName(entry));
            if (Engine::UISprite* frame = framgBG.get())
                frame->spriteName(
                    UI::GameResUtil::GetFrameByQuality(UI::GameResUtil::GetGameResQuality(entry)));
            Label(iconDes, UI::GameResUtil::GetGameResDescWordsId(entry));
            // Kept in a member because the gold branch multiplies its price by this count.
            OwnFlower = static_cast<uint32_t>(UI::GameResUtil::GetGameResCount(entry));
            if (OwnFlower < entry.count) {
                Label(needGoldLabel, "0");
                Red(iconCount);
            }
            Label(iconCount, std::to_string(OwnFlower));
        }
    }
}

// True when n uses can be paid in full. Every resource and item entry must cover n times its
// count: 3 uses at 200 gold need 600. Since n is 64 bits wide, so is the product. An empty cost
// list passes.
bool PlantWellView::enoughRes(uint64_t n) {
    for (const Game::GameResData& entry : Game::GameData::GetGameData().waterUpCost) {
        const uint64_t need = n * entry.count;
        if (entry.eGameResType == EGameResType::RES) {
            if (BaseRes(static_cast<EBaseResType>(entry.subId)) < need)
                return false;
        } else if (entry.eGameResType == EGameResType::ITEM) {
            if (UI::GameResUtil::GetGameResCount(entry) < need)
                return false;
        }
    }
    return true;
}

// Uses needed to fill the current level, rounded up: Exp 100, curExp 45 and 10 per use leave 55,
// so 5.5 becomes 6. The division is done in double, as integer division would drop the remainder.
uint32_t PlantWellView::UsesToLevel() {
    const Model::WellInfo* well = Well();
    const uint32_t step = Game::GameData::GetGameData().waterUpExp;
    auto row = well ? Model::WellData::GetWellData(well->curLV) : nullptr;
    // Besides the missing row and the zero divisor, this stops the unsigned subtraction below from
    // wrapping when curExp has already reached Exp.
    if (!row || step == 0 || well->curExp >= row->Exp)
        return 0;
    return static_cast<uint32_t>(std::ceil(static_cast<double>(row->Exp - well->curExp) / step));
}

// Pays for a single use. The first entry in the cost list that falls short decides the message,
// and nothing is sent.
void PlantWellView::useButton() {
    for (const Game::GameResData& entry : Game::GameData::GetGameData().waterUpCost) {
        uint32_t word = 0;
        if (IsRes(entry, EBaseResType::Gold) && BaseRes(EBaseResType::Gold) < entry.count)
            word = WordLackGold;
        else if (IsRes(entry, EBaseResType::Diamond) && BaseRes(EBaseResType::Diamond) < entry.count)
            word = WordLackDiamond;
        else if (entry.eGameResType == EGameResType::ITEM &&
                 UI::GameResUtil::GetGameResCount(entry) < entry.count)
            word = WordLackItem;
        if (word != 0) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(word));
            return;
        }
    }
    if (PlantControl* c = PlantControl::Instance())
        c->DoUpWaterWeel(1);
}

void PlantWellView::useOneKeyUpdateBtn() {
    // Counts down from the full need, so the first affordable number is also the largest: if 6 are
    // needed and the items cover 4, then 4 are sent. Stopping at 1 keeps the unsigned counter from
    // passing below 0.
    for (uint32_t n = UsesToLevel(); n >= 1; --n)
        if (enoughRes(n)) {
            if (PlantControl* c = PlantControl::Instance())
                c->DoUpWaterWeel(n);
            return;
        }
    UI::Alert::FlyWordErr(Language::GetLanguageById(WordLackItem));
}

// Only starts the animation on the core object. The view itself is closed in RealClose, whose
// message name is passed along, so renaming it means changing the registration in Awake too.
void PlantWellView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void PlantWellView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Plant::View
