/*
 * Plays the result of a draw as a chain of flights. SetData stores the rewards and points and
 * starts the first flight; CloneGameResBigView creates an icon and moves it to its slot, and the
 * end of that movement calls Landed, which starts the next flight or brings in the buttons through
 * ShowCloseBtn. The price beside the again button follows the change event of GhostLinks,
 * subscribed in Awake and released in OnDestroy.
 */
#include "modes/ghost/GhostLotteryRewardView.h"

#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenPosition.h"
#include "engine/motion/TweenRotation.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "items/model/ItemData.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostInfoView.h"
#include "modes/ghost/GhostLinks.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

void GhostLotteryRewardView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickAgain", [this](const M&) { ClickAgain(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    iconRoot = b.Object("core/icons");
    iconFrom = b.Object("core/from");
    labelCoin = b.Object("core/coinTemplate");
    btnRoot = b.Object("core/buttons");
    texturebg = b.TryGet<Engine::UITexture>("core/bg");
    labelTitle = b.TryGet<Engine::UILabel>("core/title");
    labelAgain = b.TryGet<Engine::UILabel>("core/buttons/btnAgain/Label");
    labelPrice = b.TryGet<Engine::UILabel>("core/buttons/btnAgain/price");
    labelClose = b.TryGet<Engine::UILabel>("core/buttons/btnClose/Label");
    // The slots are taken in child order, so their order in the prefab decides where each flight
    // ends.
    if (Engine::SceneObject* slots = b.root()->Find("core/slots"))
        for (const auto& child : slots->children()) iconTargetList.emplace_back(child.get());
    GhostLinks::Get().recoverTimeChanged.Add(this, &GhostLotteryRewardView::ChangeDailyAstrologyTimesHandler);
    m_linked = true;
    Show(labelCoin, false);
    Texture(texturebg.get(), "texture/star_bg");
    Text(labelClose, Language::GetLanguageById(WordClose));
}

void GhostLotteryRewardView::OnDestroy() {
    // Only a subscription that Awake really made is removed.
    if (m_linked)
        GhostLinks::Get().recoverTimeChanged.Remove(
            this, &GhostLotteryRewardView::ChangeDailyAstrologyTimesHandler);
}

void GhostLotteryRewardView::SetData(const std::vector<Game::GameResData>& rewards, uint32_t boxType,
                                     const std::vector<uint32_t>& points) {
    UI::TransformUtil::ClearChildren(iconRoot.get(), true);
    m_flown.clear();
    m_rewards = rewards;
    m_points = points;
    // Box types 10 and 11 are single draws and any other value is a multiple draw. Type 10 gives
    // BtnOne, WordOne and a start at slot 1; type 12 would give BtnTen, WordFive and a start at
    // slot 0.
    const bool single = boxType == 10 || boxType == 11;
    curType = single ? GhostLinks::BtnOne : GhostLinks::BtnTen;
    // Must follow the assignment of curType, which selects the price text to show.
    ChangeDailyAstrologyTimesHandler();
    Text(labelAgain, Language::GetLanguageById(single ? WordOne : WordFive));
    Text(labelTitle, Language::GetLanguageById(WordTitle));
    CloneGameResBigView(single ? 1 : 0);
}

void GhostLotteryRewardView::CloneGameResBigView(size_t slot) {
    // A reply with fewer rewards than flights ends the flights early.
    const bool one = m_rewards.size() == 1;
    // The slot indexes the targets and shown indexes the rewards; they can differ only for a
    // single reward. One reward with slot 1 shows reward 0 at the second target, while with five
    // rewards slot 3 shows reward 3 and next becomes 4.
    const size_t shown = one ? 0 : slot;
    // An empty reward list or a slot missing from the prefab also ends here, so the buttons still
    // appear and the view can be left.
    if (shown >= m_rewards.size() || slot >= iconTargetList.size() || !iconTargetList[slot].get()) {
        ShowCloseBtn();
        return;
    }
    const size_t next = one ? slot : slot + 1;
    Engine::SceneObject* target = iconTargetList[slot].get();
    const Game::GameResData& res = m_rewards[shown];
    // The parent is not cleared, because the icons that have already landed sit under it too.
    UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), false);
    if (!icon) {
        ShowCloseBtn();
        return;
    }
    icon->isShowName = false;
    icon->isShowCount = false;
    icon->nameYOffset = -74;
    Common::GhostIconName(icon, 128);
    icon->isEnabledCollider = true;
    auto row = res.eGameResType == Game::EGameResType::ITEM ? Item::Model::ItemData::GetItemData(res.subId)
                                                            : nullptr;
    if (row && row->itemType == Game::EItemType::Ghost)
        icon->onClickAction1 = [self = Engine::Ref<GhostLotteryRewardView>(this)](UI::GameResBigView* v) {
            if (GhostLotteryRewardView* view = self.get())
                view->ClickBigViewHandler(v);
        };
    else
        icon->isShowTip = true;
    icon->Scale(80);
    icon->GameResData(res);
    m_flown.emplace_back(icon);
    Engine::SceneObject* text = nullptr;
    if (Engine::SceneObject* templ = labelCoin.get()) {
        // The points label belongs to the slot and not to the icon, so it neither flies nor spins.
        // It is copied from the template hidden in Awake, and Landed shows it.
        text = Engine::SceneObject::Instantiate(templ, target);
        text->localPosition({0, -95, 0});
        if (auto* label = text->GetComponent<Engine::UILabel>()) {
            label->depth(90);
            // A reward without a matching points entry shows 0.
            label->text(Language::GetLanguageById(WordPoints, shown < m_points.size() ? m_points[shown] : 0));
        }
    }
    Engine::SceneObject* o = icon->gameObject();
    o->localPosition(iconFrom.get() ? iconFrom.get()->localPosition() : Engine::Vector3::zero());
    o->localRotation(Engine::Quaternion::Euler(0, 0, 0));
    // A whole turn: given as an end rotation it equals the start, so the angles are set as angles.
    if (Engine::TweenRotation* spin = Engine::TweenRotation::Begin(o, FlightSeconds, Engine::Quaternion())) {
        spin->from = Engine::Vector3::zero();
        spin->to = {0, 0, -360};
    }
    // The slot's local position is used as the end point for an icon under iconRoot, so the icons
    // root and the slots root need the same origin and scale for the icon to land on its slot.
    Engine::TweenPosition* fly = Engine::TweenPosition::Begin(o, FlightSeconds, target->localPosition());
    Engine::Ref<Engine::SceneObject> textRef(text);
    // The view, the icon or the label may be gone by the time the flight ends, so the callback
    // holds references and looks them up again then.
    fly->onFinished.Add(o, [self = Engine::Ref<GhostLotteryRewardView>(this),
                            iconRef = Engine::Ref<UI::GameResBigView>(icon), textRef, next] {
        if (GhostLotteryRewardView* view = self.get())
            view->Landed(next, iconRef.get(), textRef.get());
    });
}

void GhostLotteryRewardView::Landed(size_t next, UI::GameResBigView* icon, Engine::SceneObject* text) {
    if (icon)
        icon->isShowName = true;
    Show(text, true);
    // With five rewards the landing at slot 4 passes next = 5, which is not below MaxFlights, and
    // the buttons appear. With three rewards next = 3 passes this test, and CloneGameResBigView
    // ends the chain because reward 3 does not exist.
    if (m_rewards.size() > 1 && next < MaxFlights)
        CloneGameResBigView(next);
    else
        ShowCloseBtn();
}

void GhostLotteryRewardView::ShowCloseBtn() {
    // Several paths end here, so the flag keeps the slide from being started twice.
    if (m_buttonsShown)
        return;
    m_buttonsShown = true;
    if (Engine::SceneObject* buttons = btnRoot.get()) {
        buttons->localPosition(Engine::Vector3::zero());
        Engine::TweenPosition::Begin(buttons, ButtonSeconds, {0, 260, 0});
    }
}

void GhostLotteryRewardView::ChangeDailyAstrologyTimesHandler() {
    const GhostLinks& links = GhostLinks::Get();
    const auto& price = curType == GhostLinks::BtnOne ? links.onePriceText : links.tenPriceText;
    Text(labelPrice, price ? price() : std::string());
}

void GhostLotteryRewardView::ClickAgain() {
    // Copied first, because closing may destroy this view and curType with it before the request
    // is sent.
    const int32_t type = curType;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath, true);
    if (GhostLinks::Get().openBox)
        GhostLinks::Get().openBox(type);
}

void GhostLotteryRewardView::ClickClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath, true);
}

void GhostLotteryRewardView::ClickBigViewHandler(UI::GameResBigView* icon) {
    if (!icon)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* info = ui->Open<GhostInfoView>(GhostInfoView::PrefabPath))
            info->SetGhostData(icon->GameResData());
}

}  // namespace Zel::Ghost::View
