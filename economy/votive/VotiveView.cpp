/*
 * Draws the wish window from the fields of VotiveController and sends the player's presses back to
 * it. The window subscribes to the controller's events: a wish result redraws cards, chests,
 * history and level and then opens the result panel, while new cards redraw the card slots and
 * close that panel. Widgets are looked up by path, and a missing one is skipped. The views keep
 * little state of their own, so the controller's fields must be up to date before its events fire.
 */
#include "economy/votive/VotiveView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/votive/VotiveController.h"
#include "economy/votive/VotiveData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroBodyPicture.h"
#include "platform/SdkBase.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Votive {

using GameBase::Language::Language;

namespace {

constexpr Engine::Color kOthers{0, 1, 0, 1};
constexpr Engine::Color kMine{1, 0, 0, 1};

using UI::ViewParts::Label;
using UI::ViewParts::ResIcon;
using UI::ViewParts::Show;
// Goes by the name alone; the empty test keeps a record without a name from matching a player
// whose own name is empty.
bool IsMe(const std::string& name) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    return me && !name.empty() && me->playerName == name;
}
void PlayerName(Engine::UILabel* label, const std::string& name) {
    if (!label)
        return;
    // Names come from other players too, so markup in them is shown as plain text and not applied.
    // The player's own name is red, the others are green.
    label->supportEncoding(false);
    label->text(name);
    label->color(IsMe(name) ? kMine : kOthers);
}
VotiveController* Controller() {
    return VotiveController::Instance();
}

}  // namespace

// --- cards and history

void VotiveTempView::Awake() {
    Engine::UIBinder b(gameObject());
    m_title = b.TryGet<Engine::UILabel>("title");
    m_text = b.TryGet<Engine::UILabel>("text");
    m_server = b.TryGet<Engine::UILabel>("server");
    m_name = b.TryGet<Engine::UILabel>("name");
}

void VotiveTempView::SetCard(const Protocol::VotiveCard& card) {
    const uint32_t type = static_cast<uint32_t>(card.type());
    if (m_title) {
        m_title->text(VotiveController::GetVotiveTypeString(type));
        m_title->color(VotiveController::GetVotiveTypeColor(type));
    }
    // Another player's text is shown as written: no markup, and no longer than the card's limit.
    if (m_text) {
        m_text->supportEncoding(false);
        m_text->text(VotiveController::CardText(card.msg()));
    }
    if (m_server) {
        m_server->supportEncoding(false);
        m_server->text(card.server_name());
    }
    PlayerName(m_name.get(), card.charname());
}

void VotiveHistoryTempView::Awake() {
    Engine::UIBinder b(gameObject());
    m_name = b.TryGet<Engine::UILabel>("name");
    m_text = b.TryGet<Engine::UILabel>("text");
    m_count = b.TryGet<Engine::UILabel>("count");
    m_icon = b.TryGet<Engine::UISprite>("icon");
}

// Builds the line from the name of the wish level and the luck name of the rate; a rate10 of 15 is
// looked up among level 1's rates, whatever level the record has.
void VotiveHistoryTempView::SetRecord(const Protocol::VotiveRecord& record) {
    PlayerName(m_name.get(), record.charname());
    Label(m_text.get(),
          Language::GetLanguageById(WordLine, VotiveController::GetVotiveTypeString(record.type()),
                                    VotiveController::GetResultType(record.rate10())));
    const Game::GameResData reward = UI::GameResUtil::ConvertGameResDataFromClientSource(record.reward());
    Label(m_count.get(), std::to_string(reward.count));
    ResIcon(m_icon.get(), reward);
}

// --- result

void VotiveResultView::Awake() {
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    RegisterMessage("againBtn", [this](const Engine::MessageArg&) { againBtn(); });
    RegisterMessage("ClickWrite", [this](const Engine::MessageArg&) { ClickWrite(); });
    // New cards mean that the written text was accepted, so the panel closes on that event.
    // m_hooked records that the subscription took place, as the controller may be missing here.
    if (VotiveController* c = Controller()) {
        c->refreshVotiveCardsViewDelegate.Add(this, &VotiveResultView::Hide);
        m_hooked = true;
    }
}

void VotiveResultView::OnDestroy() {
    if (m_hooked)
        if (VotiveController* c = Controller())
            c->refreshVotiveCardsViewDelegate.Remove(this, &VotiveResultView::Hide);
}

void VotiveResultView::Hide() {
    Show(gameObject(), false);
}

void VotiveResultView::setResultData(bool isBest) {
    // Kept for ClickConfirm, which runs later and takes the kind of result from here.
    m_isBest = isBest;
    Show(gameObject(), true);
    const VotiveController* c = Controller();
    Engine::UIBinder b(gameObject());
    Label(b.TryGet<Engine::UILabel>("title"),
          c ? VotiveController::GetResultType(c->curVotiveResultType) : "");
    Label(b.TryGet<Engine::UILabel>("get"), Language::GetLanguageById(WordGet));
    if (auto* input = b.TryGet<Engine::UIInput>("writing/input"))
        input->value(Language::GetLanguageById(WordInput));
    Label(b.TryGet<Engine::UILabel>("btnConfirm/label"), Language::GetLanguageById(WordConfirm));
    Label(b.TryGet<Engine::UILabel>("btnConfirm2/label"), Language::GetLanguageById(WordConfirm));
    Label(b.TryGet<Engine::UILabel>("btnAgain/label"), Language::GetLanguageById(WordAgain));
    Label(b.TryGet<Engine::UILabel>("btnWrite/label"), Language::GetLanguageById(WordWrite));
    if (Engine::SceneObject* reward = gameObject()->Find("reward"); reward && c) {
        if (UI::GameResBigView* big = UI::GameResUtil::GetBaseResBigView(reward, true)) {
            big->isShowTip = true;
            big->isEnabledCollider = true;
            big->isShowCount = true;
            big->Scale(100);
            big->GameResData(c->ResuleRes);
        }
    }
    Engine::SceneObject* confirm = gameObject()->Find("btnConfirm");
    Engine::SceneObject* again = gameObject()->Find("btnAgain");
    Label(b.TryGet<Engine::UILabel>("description"), isBest ? "" : Language::GetLanguageById(WordDescription));
    // Two layouts share the panel: an ordinary result offers confirm and again, a best one the
    // text field and the write button.
    Show(confirm, !isBest);
    Show(again, !isBest);
    Show(gameObject()->Find("btnWrite"), isBest);
    Show(gameObject()->Find("writing"), isBest);
    // curVotiveType is already the level after this wish, so Max means that no further wish is
    // left; a best result keeps its writing layout even then.
    const bool lastWish = c && c->curVotiveType == EVotiveType::Max && !isBest;
    Show(gameObject()->Find("btnConfirm2"), lastWish);
    // btnConfirm2 replaces the pair shown above, so both must be switched off after those calls.
    if (lastWish) {
        Show(confirm, false);
        Show(again, false);
    }
}

std::string VotiveResultView::Written() const {
    Engine::SceneObject* o = gameObject()->Find("writing/input");
    auto* input = o ? o->GetComponent<Engine::UIInput>() : nullptr;
    return input ? input->value() : std::string();
}

void VotiveResultView::ClickConfirm() {
    // After a best wish the panel stays open: it hides when the card reply fires
    // refreshVotiveCardsViewDelegate, so a text the server turns down can be sent again.
    if (m_isBest) {
        if (VotiveController* c = Controller())
            c->WriteVotiveMsg(Written());
        return;
    }
    Hide();
}

void VotiveResultView::againBtn() {
    if (VotiveController* c = Controller())
        c->BuyVotive();
}

void VotiveResultView::ClickWrite() {
    if (VotiveController* c = Controller())
        c->WriteVotiveMsg(Written());
}

// --- the screen

void VotiveView::Awake() {
    // k is captured by value, so each handler keeps its own chest number; a reference would
    // outlive the loop variable.
    for (uint32_t k = 1; k <= VotiveBoxData::Boxes; ++k)
        RegisterMessage("PressChest" + std::to_string(k),
                        [this, k](const Engine::MessageArg&) { PressChest(k); });
    RegisterMessage("ReleaseChest", [this](const Engine::MessageArg&) { ReleaseChest(); });
    RegisterMessage("VotiveBtn", [this](const Engine::MessageArg&) { VotiveBtn(); });
    UI::BaseView::Awake();
}

void VotiveView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    Engine::UIBinder b(gameObject());
    Label(b.TryGet<Engine::UILabel>("core/title"), Language::GetLanguageById(WordTitle));
    Label(b.TryGet<Engine::UILabel>("core/cards/title"), Language::GetLanguageById(WordCardsTitle));
    Label(b.TryGet<Engine::UILabel>("core/cards/desc"),
          Language::GetLanguageById(WordCardsDesc, Game::GameData::GetGameData().VotiveCardLimit));
    Label(b.TryGet<Engine::UILabel>("core/chests/label"), Language::GetLanguageById(WordChests));
    // The body is named even when this edition lacks its picture.
    const std::string& hero = Game::GameData::GetGameData().VotiveHeroTex;
    // strtoul reads leading digits: "27" gives 27, and a text without them gives 0.
    Hero::Model::ShowHeroBodyMat(b.TryGet<Engine::UITexture>("core/hero"),
                                 static_cast<uint32_t>(std::strtoul(hero.c_str(), nullptr, 10)));
    // The template is hidden here; SetHistory clones it and switches each clone on.
    Show(gameObject()->Find("core/historyTemplate"), false);
    Show(gameObject()->Find("core/chests/tip"), false);
    if (Engine::SceneObject* result = gameObject()->Find("result"))
        Show(result, false);
    // The controller fills its fields before it opens the window, so the first draw needs no
    // event; false keeps the result panel shut.
    SetData(false);
}

// Both delegates are hooked or neither is; UnregisterDelegates relies on m_hooked to undo exactly
// this.
void VotiveView::RegisterDelegates() {
    if (VotiveController* c = Controller()) {
        c->refreshVotiveViewDelegate.Add(this, &VotiveView::SetData);
        c->refreshVotiveCardsViewDelegate.Add(this, &VotiveView::SetCards);
        m_hooked = true;
    }
}

void VotiveView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    if (VotiveController* c = Controller()) {
        c->refreshVotiveViewDelegate.Remove(this, &VotiveView::SetData);
        c->refreshVotiveCardsViewDelegate.Remove(this, &VotiveView::SetCards);
    }
    m_hooked = false;
}

void VotiveView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
}

// afterWish is true when the wish notification calls this through the delegate. The screen is
// redrawn first, then the panel is filled with the luck of the last wish.
void VotiveView::SetData(bool afterWish) {
    SetCards();
    SetChests();
    SetHistory();
    SetLevel();
    const VotiveController* c = Controller();
    if (afterWish && c)
        if (VotiveResultView* result = Result())
            result->setResultData(VotiveController::IsBest(c->curVotiveResultType));
}

VotiveResultView* VotiveView::Result() const {
    Engine::SceneObject* o = gameObject()->Find("result");
    return o ? o->GetComponent<VotiveResultView>() : nullptr;
}

void VotiveView::SetCards() {
    const VotiveController* c = Controller();
    // The prefab sets the number of slots: the loop tries card0, card1 and so on until a name is
    // missing, so the names must have no gap. Cards beyond the last slot are not shown, and slots
    // beyond the last card stay hidden.
    for (size_t k = 0;; ++k) {
        Engine::SceneObject* o = gameObject()->Find("core/cards/card" + std::to_string(k));
        if (!o)
            break;
        Show(o, false);
        if (c && k < c->VotiveCards.size()) {
            Show(o, true);
            if (auto* card = o->GetComponent<VotiveTempView>())
                card->SetCard(c->VotiveCards[k]);
        }
    }
}

void VotiveView::SetChests() {
    const VotiveController* c = Controller();
    const uint32_t total = c ? c->totleCount : 0;
    auto last = VotiveBoxData::GetVotiveBoxData(VotiveBoxData::Boxes);
    const uint32_t lastNums = last ? last->votiveNums : 0;
    Engine::UIBinder b(gameObject());
    if (auto* bar = b.TryGet<Engine::UIProgressBar>("core/chests/bar"))
        bar->value(lastNums == 0 ? 1.0f : std::min(1.0f, static_cast<float>(total) / lastNums));
    for (uint32_t k = 1; k <= VotiveBoxData::Boxes; ++k) {
        const std::string at = "core/chests/box" + std::to_string(k);
        auto row = VotiveBoxData::GetVotiveBoxData(k);
        const uint32_t nums = row ? row->votiveNums : 0;
        Label(b.TryGet<Engine::UILabel>(at + "/label"), Language::GetLanguageById(WordTimes, nums));
        if (auto* icon = b.TryGet<Engine::UISprite>(at + "/icon"))
            icon->spriteName((total >= nums ? "icon_baoxiang_kai" : "icon_baoxiang_guan") +
                             std::to_string(k));
        if (Engine::SceneObject* box = gameObject()->Find(at)) {
            // The chest stands on the bar at its share of the last count, rounded to hundredths:
            // 333 of 1000 gives 0.33 times BarWidth, and the last chest sits at BarWidth itself.
            const double share =
                lastNums == 0 ? 0.0 : std::round(static_cast<double>(nums) / lastNums * 100) / 100;
            box->localPosition({static_cast<float>(share * BarWidth), 2, 0});
        }
    }
}

void VotiveView::PressChest(uint32_t id) {
    Engine::SceneObject* tip = gameObject()->Find("core/chests/tip");
    auto row = VotiveBoxData::GetVotiveBoxData(id);
    if (!tip || !row)
        return;
    // The one tip moves to the pressed chest in steps of 130 and keeps its height: chest 1 gives x
    // 0, chest 2 gives 130, chest 3 gives 260.
    tip->localPosition({130.0f * id - 130.0f, tip->localPosition().y, 0});
    Show(tip, true);
    Engine::UIBinder b(tip);
    Label(b.TryGet<Engine::UILabel>("label"), Language::GetLanguageById(WordChestTip, row->votiveNums));
    if (!row->BoxRewards.empty()) {
        Label(b.TryGet<Engine::UILabel>("count"), std::to_string(row->BoxRewards.front().count));
        ResIcon(b.TryGet<Engine::UISprite>("icon"), row->BoxRewards.front());
    }
}

void VotiveView::ReleaseChest() {
    Show(gameObject()->Find("core/chests/tip"), false);
}

void VotiveView::SetHistory() {
    Engine::SceneObject* templ = gameObject()->Find("core/historyTemplate");
    Engine::UIBinder b(gameObject());
    auto* grid = b.TryGet<Engine::UIGrid>("core/history/grid");
    const VotiveController* c = Controller();
    if (!templ || !grid || !c)
        return;
    // The children are copied to a separate list first, because Destroy may change the grid's own
    // list while it is being walked.
    std::vector<Engine::SceneObject*> old;
    for (const auto& child : grid->gameObject()->children()) old.push_back(child.get());
    for (Engine::SceneObject* child : old) Engine::SceneObject::Destroy(child);
    for (size_t k = 0; k < c->VotiveRecords.size(); ++k) {
        Engine::SceneObject* line = Engine::SceneObject::Instantiate(templ, grid->gameObject());
        line->name("record" + std::to_string(k));
        // The template was hidden in InitFixedObjects, so a clone must be switched on to be seen.
        line->SetActive(true);
        if (auto* view = line->GetComponent<VotiveHistoryTempView>())
            view->SetRecord(c->VotiveRecords[k]);
    }
    // Layout and scroll position depend on the lines, so both calls wait until the whole list has
    // been built.
    grid->Reposition();
    if (auto* scroll = b.TryGet<Engine::UIScrollView>("core/history"))
        scroll->ResetPosition();
}

void VotiveView::SetLevel() {
    m_rates = VotiveController::SortedRates();
    const VotiveController* c = Controller();
    const EVotiveType type = c ? c->curVotiveType : EVotiveType::NONE;
    Engine::SceneObject* pay = gameObject()->Find("core/level");
    Engine::SceneObject* none = gameObject()->Find("core/noWish");
    Engine::UIBinder b(gameObject());
    // A missing controller gives NONE and leaves here, so the code below can use c without a test.
    // The widgets filled further down lie under core/level, which is hidden in this case.
    if (type == EVotiveType::NONE || type == EVotiveType::Max) {
        Show(pay, false);
        Show(none, true);
        Label(b.TryGet<Engine::UILabel>("core/noWish/label"), Language::GetLanguageById(WordNoWish));
        return;
    }
    Show(pay, true);
    Show(none, false);
    const uint32_t level = static_cast<uint32_t>(type);
    Label(b.TryGet<Engine::UILabel>("core/level/name"), VotiveController::GetVotiveTypeString(level));
    if (auto* card = b.TryGet<Engine::UISprite>("core/level/card")) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            card->atlas(ui->GetAtlas("guild_buttons"));
        card->spriteName("juntuan_jisi_" + std::to_string(level));
    }
    // Price: the goods of this edition, in cents.
    auto goods = c->CurrentGoods();
    const std::string price = goods ? Recharge::Model::RechargeShopGoodsInfo::DisplayCents(
                                          Recharge::Model::RechargeShopProxy::GetCurrentPrice(*goods, 1))
                                    : std::string();
    Label(b.TryGet<Engine::UILabel>("core/level/btnVotive/label"), Language::GetLanguageById(WordPrice));
    const Platform::SdkBase* sdk = Platform::SdkBase::Instance();
    const bool dong = sdk && sdk->ShowYueNanPrice();
    // Both currency sprites are of the atlas "main"; the dong's stands beside the converted price.
    auto currency = [&](const char* path, bool shown, const std::string& sprite) {
        // Shows or hides one currency sprite; a hidden one keeps its old atlas and sprite, as it
        // is not seen.
        auto* unit = b.TryGet<Engine::UISprite>(path);
        if (!unit)
            return;
        unit->gameObject()->SetActive(shown);
        if (!shown)
            return;
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(CurrencyAtlas))
                unit->atlas(atlas);
        unit->spriteName(sprite);
    };
    currency("core/level/btnVotive/unit", !dong, UI::GameResUtil::ProcessPriceUnitDisplay());
    currency("core/level/btnVotive/unit2", dong, DongSprite);
    // Both price labels are written in either case, so a redraw leaves no price from the other
    // currency standing.
    if (dong) {
        Label(b.TryGet<Engine::UILabel>("core/level/btnVotive/price"), "");
        Label(b.TryGet<Engine::UILabel>("core/level/btnVotive/price2"),
              Platform::SdkBase::ChangeDollorToYueNanDun(price));
    } else {
        Label(b.TryGet<Engine::UILabel>("core/level/btnVotive/price"), price);
        Label(b.TryGet<Engine::UILabel>("core/level/btnVotive/price2"), "");
    }
    // The row comes through CurrentRowId, as in CurrentGoods, so the reward shown belongs to the
    // level that is paid for.
    if (auto row = VotiveData::GetVotiveData(c->CurrentRowId())) {
        Label(b.TryGet<Engine::UILabel>("core/level/reward"),
              Language::GetLanguageById(WordReward, row->votiveAward.count));
        ResIcon(b.TryGet<Engine::UISprite>("core/level/rewardIcon"), row->votiveAward);
    }
    // Best luck first, the reverse of the word list in VotiveController, to match the rates below,
    // which run from the highest down.
    static constexpr uint32_t kNames[] = {19310006, 19310007, 19310008, 19310009, 19310010};
    std::string names, rates;
    for (size_t k = 0; k < std::size(kNames); ++k)
        names += Language::GetLanguageById(kNames[k]) + (k + 1 < std::size(kNames) ? ":\n" : ":");
    // m_rates is ascending, so it is walked from its end. The condition compares k before lowering
    // it, so the body sees the last index down to 0 and the unsigned k does not wrap inside it;
    // rates 1.1 and 1.5 come out as 1.5, a line break, then 1.1.
    for (size_t k = m_rates.size(); k-- > 0;)
        rates += Language::GetLanguageById(WordRate, m_rates[k]) + (k > 0 ? "\n" : "");
    Label(b.TryGet<Engine::UILabel>("core/level/rateNames"), names);
    Label(b.TryGet<Engine::UILabel>("core/level/rates"), rates);
}

// The return value is dropped: a press that BuyVotive refuses changes nothing on the screen.
void VotiveView::VotiveBtn() {
    if (VotiveController* c = Controller())
        c->BuyVotive();
}

}  // namespace Zel::Votive
