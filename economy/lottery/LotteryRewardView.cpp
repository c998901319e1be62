/*
 * Runs the results screen of a draw as a chain that the view and its cards drive together. The
 * proxy's delegates start the stages: ShowReward clones a card per reward,
 * FinishEffectAnimationHandler starts the first, and a finished card either asks for the hero
 * display or starts the card after it. _iIndex remembers which card is waiting behind an open
 * display, and closing the display hands control back to that card. ShowBtnHandler ends the chain
 * by bringing in the buttons. Type has to be set before rewards arrive, because it places the grid
 * that ShowReward measures from.
 */
#include "economy/lottery/LotteryRewardView.h"

#include <cmath>
#include <memory>

#include "battle/soldier/SoldierInstance.h"
#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryTemplate.h"
#include "economy/lottery/LotteryUtil.h"
#include "economy/lottery/LotteryViewUtil.h"
#include "engine/SceneObject.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenPosition.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroFigure.h"
#include "items/model/ItemData.h"
#include "items/tips/ResSystemTips.h"
#include "items/tips/TipsView.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Lottery::View {

using Battle::Soldier::SoldierInstance;
using GameBase::Language::Language;
using Model::eLotteryType;
using Model::LotteryProxy;
using U = LotteryViewUtil;

namespace {
// Both times are in seconds. After a display opens, the description appears at 0.5, the name
// caption has grown by about 0.6 and the close button by about 0.7.
constexpr float DesDelay = 0.5f, CaptionSeconds = 0.1f, ParticleScale = 0.4f;
constexpr int SortingAbovePanel = 6;
const Engine::Vector3 kModelPlace{0, -149, -5};
}  // namespace

// The pairs here are mirrored one for one in UnregisterDelegates, so a handler added to one list
// belongs in the other too. Without a proxy nothing is registered.
void LotteryRewardView::RegisterDelegates() {
    if (LotteryProxy* p = LotteryProxy::Instance()) {
        p->finishEffectAnimation.Add(this, &LotteryRewardView::FinishEffectAnimationHandler);
        p->showBtnHandler.Add(this, &LotteryRewardView::ShowBtnHandler);
        p->changeEasyLotteryTimesHandler.Add(this, &LotteryRewardView::RefreshPriceView);
        p->updateLotteryHandler.Add(this, &LotteryRewardView::LotterySuccessHandler);
        p->instantiateObjectHandler.Add(this, &LotteryRewardView::InstantiateObjectHandler);
        p->changeRecoverTimeHandler.Add(this, &LotteryRewardView::ChangeRecoverTimeHandler);
    }
}

void LotteryRewardView::UnregisterDelegates() {
    if (LotteryProxy* p = LotteryProxy::Instance()) {
        p->finishEffectAnimation.Remove(this, &LotteryRewardView::FinishEffectAnimationHandler);
        p->showBtnHandler.Remove(this, &LotteryRewardView::ShowBtnHandler);
        p->changeEasyLotteryTimesHandler.Remove(this, &LotteryRewardView::RefreshPriceView);
        p->updateLotteryHandler.Remove(this, &LotteryRewardView::LotterySuccessHandler);
        p->instantiateObjectHandler.Remove(this, &LotteryRewardView::InstantiateObjectHandler);
        p->changeRecoverTimeHandler.Remove(this, &LotteryRewardView::ChangeRecoverTimeHandler);
    }
}

// Collects the parts by their path in the prefab, so moving or renaming a node there means
// changing the string here.
void LotteryRewardView::InitFixedObjects() {
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder parts(o);
    grid = parts.TryGet<Engine::UIGrid>("core/grid");
    templateCard = o->Find("core/template");
    tranFxStartRecruit = o->Find("core/tranFxStartRecruit");
    buttonPanel = o->Find("core/buttonPanel");
    spriteTitles = o->Find("core/spriteTitles");
    titleLabel = parts.TryGet<Engine::UILabel>("core/spriteTitles/titleLabel");
    closeBtn = o->Find("core/buttonPanel/closeBtn");
    btnOneTimes = o->Find("core/buttonPanel/btnOneTimes");
    btnTenTimes = o->Find("core/buttonPanel/btnTenTimes");
    labelBtnOne = parts.TryGet<Engine::UILabel>("core/buttonPanel/btnOneTimes/labelBtnOne");
    labelBtnTen = parts.TryGet<Engine::UILabel>("core/buttonPanel/btnTenTimes/labelBtnTen");
    labelOnePrice = parts.TryGet<Engine::UILabel>("core/buttonPanel/btnOneTimes/labelOnePrice");
    labelTenPrice = parts.TryGet<Engine::UILabel>("core/buttonPanel/btnTenTimes/labelTenPrice");
    spriteOnePrice = parts.TryGet<Engine::UISprite>("core/buttonPanel/btnOneTimes/spriteOnePrice");
    spriteTenPrice = parts.TryGet<Engine::UISprite>("core/buttonPanel/btnTenTimes/spriteTenPrice");
    nextRareCountLabel = parts.TryGet<Engine::UILabel>("core/buttonPanel/nextRareCountLabel");
    BgTexture = parts.TryGet<Engine::UITexture>("BgTexture");
    BgTexture2 = parts.TryGet<Engine::UITexture>("BgTexture2");
    goShowModel = o->Find("goShowModel");
    boxShowModelBg = parts.TryGet<Engine::UIBoxCollider>("goShowModel/boxShowModelBg");
    goModel = o->Find("goShowModel/goModel");
    transFxRecruitHero = o->Find("goShowModel/transFxRecruitHero");
    m_textureHeroBGRoot = o->Find("goShowModel/m_textureHeroBGRoot");
    goDes = o->Find("goShowModel/goDes");
    labelModelDes = parts.TryGet<Engine::UILabel>("goShowModel/goDes/labelModelDes");
    labelTransform = parts.TryGet<Engine::UILabel>("goShowModel/goDes/labelTransform");
    goModelTrans = o->Find("goShowModel/goModelTrans");
    labelModelName = parts.TryGet<Engine::UILabel>("goShowModel/goModelTrans/labelModelName");
    modelTitleLabel = parts.TryGet<Engine::UILabel>("goShowModel/goModelTrans/modelTitleLabel");
    tableStars = parts.TryGet<Engine::UITable>("goShowModel/goModelTrans/tableStars");
    spriteStar = parts.TryGet<Engine::UISprite>("goShowModel/goModelTrans/spriteStar");
    goModelCloseBtn = o->Find("goShowModel/goModelCloseBtn");
    m_lbClickTips = parts.TryGet<Engine::UILabel>("goShowModel/goModelCloseBtn/m_lbClickTips");
    // The message names have to match what the layout sends. The kind of draw is not captured:
    // CallLotteryHandler reads it at the click and so follows a later change through Type.
    RegisterMessage("ClickOne", [this](const Engine::MessageArg&) { CallLotteryHandler(onceType); });
    RegisterMessage("ClickTen", [this](const Engine::MessageArg&) { CallLotteryHandler(tenType); });
    RegisterMessage("OnClickCloseHeroModelHandler",
                    [this](const Engine::MessageArg&) { OnClickCloseHeroModelHandler(); });
    RegisterMessage("CloseCallHandler", [this](const Engine::MessageArg&) { CloseCallHandler(); });
    // When created.
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : o, UI::UIUtil::EViewAniType::FullScreenView);
    _dictClone.clear();
    U::Show(spriteTitles.get(), false);
    U::Show(templateCard.get(), false);
    U::Show(goShowModel.get(), false);
}

void LotteryRewardView::OnStartProc() {}

// Switches the view to one kind of draw. It also forgets any card waiting behind a display and
// hides titles and buttons, which come back in FinishEffectAnimationHandler and ShowBtnHandler.
void LotteryRewardView::Type(eLotteryType value) {
    type = value;
    _iIndex = -1;
    U::Show(spriteTitles.get(), false);
    U::Show(buttonPanel.get(), false);
    RefreshPriceView();
    if (titleLabel)
        titleLabel->text(Language::GetLanguageById(WordTitle));
    if (modelTitleLabel)
        modelTitleLabel->text(Language::GetLanguageById(WordTitle));
    if (m_lbClickTips)
        m_lbClickTips->text(Language::GetLanguageById(WordClickTips));
    if (labelBtnOne)
        labelBtnOne->text(Language::GetLanguageById(WordBtnOne));
    if (labelBtnTen)
        labelBtnTen->text(Language::GetLanguageById(WordBtnTen));
    if (grid) {
        // Six per line holds only for a Normal draw while lotteryMode is 0; otherwise it is five.
        // The longer line starts 60 units further left, at -376 instead of -316.
        const bool six = type == eLotteryType::Normal && Game::GameData::GetGameData().lotteryMode == 0;
        grid->maxPerLine = six ? 6 : 5;
        grid->gameObject()->localPosition(six ? Engine::Vector3{-376, 142, 0}
                                              : Engine::Vector3{-316, 142, 0});
    }
    SetButtons();
    const int32_t t = static_cast<int32_t>(type);
    U::SetIconByType(spriteTenPrice.get(), t, true);
    if (type == eLotteryType::Easy)
        UI::UIUtil::SetLanguageTexture(BgTexture.get(), std::string("texture/") + TEXTURE_BG_2);
    else if (type == eLotteryType::Normal)
        UI::UIUtil::SetLanguageTexture(BgTexture.get(), std::string("texture/") + TEXTURE_BG_1);
    // Has to follow the choice above, since it copies the texture BgTexture holds at this moment.
    // For types other than Easy and Normal that is the background already there.
    if (BgTexture && BgTexture2)
        BgTexture2->mainTexture(BgTexture->mainTexture());
}

void LotteryRewardView::SetButtons() {
    const LotteryProxy* p = LotteryProxy::Instance();
    if (!p)
        return;
    const int32_t t = static_cast<int32_t>(type);
    U::SetButtonState(btnTenTimes.get(), p->GetLotteryBtnEnabledByType(t, 10),
                      p->GetLotteryBtnColorType(t, 10));
    U::SetButtonState(btnOneTimes.get(), p->GetLotteryBtnEnabledByType(t, 1),
                      p->GetLotteryBtnColorType(t, 1));
}

void LotteryRewardView::RefreshPriceView() {
    LotteryProxy* p = LotteryProxy::Instance();
    if (!p)
        return;
    // Keep this ahead of the price reads below, which take their strings from the proxy.
    p->SetLotteryPrice();
    const int32_t t = static_cast<int32_t>(type);
    if (labelTenPrice)
        labelTenPrice->text(p->GetTenPriceStrByType(t));
    if (labelOnePrice)
        labelOnePrice->text(p->GetOnePriceStrByType(t));
    U::SetIconByType(spriteOnePrice.get(), t, false);
    U::SetIconByType(spriteTenPrice.get(), t, true);
}

// Touches the single draw only; the ten-draw button and its price stay as SetButtons and
// RefreshPriceView left them.
void LotteryRewardView::ChangeRecoverTimeHandler() {
    const LotteryProxy* p = LotteryProxy::Instance();
    if (!p)
        return;
    const int32_t t = static_cast<int32_t>(type);
    U::SetButtonState(btnOneTimes.get(), p->GetLotteryBtnEnabledByType(t, 1),
                      p->GetLotteryBtnColorType(t, 1));
    // The one price follows the free draw coming back.
    if (labelOnePrice)
        labelOnePrice->text(p->GetOnePriceStrByType(t));
}

void LotteryRewardView::ShowLotteryRemainTimes(bool show) {
    const auto* c = Controller::LotteryController::Instance();
    if (!nextRareCountLabel || !c)
        return;
    // The counter is picked by type: Easy reads the equipment count, any other type the hero
    // count. A count of 3 on an Easy draw puts 3 into the WordRareEquip text.
    const bool easy = type == eLotteryType::Easy;
    const uint32_t n = easy ? c->NextRareEquipRemainCount() : c->NextRareRemainCount();
    // Zero hides the label even when show is true, so a text with a 0 in it never appears.
    if (n == 0) {
        U::Show(nextRareCountLabel.get(), false);
        return;
    }
    nextRareCountLabel->text(Language::GetLanguageById(easy ? WordRareEquip : WordRareHero, n));
    U::Show(nextRareCountLabel.get(), show);
}

// --- the reveal

void LotteryRewardView::CallDestroy() {
    for (auto& [index, card] : _dictClone)
        if (card)
            Engine::SceneObject::Destroy(card->gameObject());
    _dictClone.clear();
}

// A missing index gives null, and the callers build on that: SetTweenEvent takes it as the end of
// the chain, and CloseModelInterface may pass -1 when no card is waiting.
LotteryTemplate* LotteryRewardView::GetDictTemplate(int32_t index) const {
    auto it = _dictClone.find(index);
    return it == _dictClone.end() ? nullptr : it->second.get();
}

// The old cards must go first. ShowReward overwrites only the keys it uses, so after ten cards a
// single new one would leave keys 1 to 9 in the map.
void LotteryRewardView::InstantiateObjectHandler(const std::vector<sReward>& list) {
    CallDestroy();
    ShowReward(list);
}

// Builds the cards in list order, with the list position as object name, card index and map key;
// that number lets a card find its successor. Nothing pops in yet, as the cards wait for
// FinishEffectAnimationHandler. An empty list makes no cards but still asks for the start effect.
void LotteryRewardView::ShowReward(const std::vector<sReward>& list) {
    if (!grid || !templateCard)
        return;
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    const Engine::Vector3 gridAt = grid->gameObject()->localPosition();
    const Engine::Vector3 templateAt = templateCard->localPosition();
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Engine::SceneObject* clone = Engine::SceneObject::Instantiate(templateCard.get());
        clone->SetActive(true);
        clone->name(std::to_string(i));
        // A lone card is placed by hand with the grid switched off. As a child of the grid it has
        // to undo the grid's own offset: with the grid at (-316, 142) and the template at (0, 0)
        // it gets (316, -142), which lands on the template's spot. The signs fit a grid left of
        // and above the origin, as Type places it.
        if (n == 1) {
            grid->enabled(false);
            clone->SetParent(grid->gameObject(), false);
            clone->localPosition(
                {templateAt.x + std::abs(gridAt.x), templateAt.y - std::abs(gridAt.y), templateAt.z});
        } else {
            grid->enabled(true);
            clone->SetParent(grid->gameObject(), false);
        }
        auto* card = clone->GetComponent<LotteryTemplate>();
        if (!card)
            continue;
        // Owner and index have to be in place before the chain starts, since OnFinished and
        // SetTweenEvent reach the view and the next card through them.
        card->owner = this;
        card->iIndex = static_cast<int32_t>(i);
        card->id = list[i].id;
        card->SetData(list[i].eReward, list[i].id, list[i].count, list[i].bNewHero);
        _dictClone[static_cast<int32_t>(i)] = card;
        if (UI::GameResBigView* icon = card->bigView.get()) {
            // The lambdas hold an engine reference instead of the raw pointer, and ShowTipsHandler
            // copes with a null card.
            Engine::Ref<LotteryTemplate> pressed(card);
            icon->IsShowPressHandler = true;
            icon->onPressAction1 = [this, pressed](UI::GameResBigView*) {
                ShowTipsHandler(pressed.get(), true);
            };
            icon->onReleaseAction1 = [this, pressed](UI::GameResBigView*) {
                ShowTipsHandler(pressed.get(), false);
            };
        }
    }
    // Positions are worked out once, after all clones are in. A single card skips this and keeps
    // the place set by hand.
    if (n > 1)
        grid->Reposition();
    U::Show(templateCard.get(), false);
    // Hidden during the reveal, so the buttons can't start another draw before the last card is
    // done.
    U::Show(buttonPanel.get(), false);
    U::Show(spriteTitles.get(), false);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (Engine::SceneObject* fx =
                ui->AddEffect(tranFxStartRecruit.get(), START_EFFECT, gameObject(), true))
            UI::SoundMgr::PlayEff(fx, Game::GameData::GetGameData().soundUIgacha);
}

// Shows the titles and starts the cards. MyStart is called on each live card, but only the one
// with index 0 plays; the others subscribe and wait for their predecessor.
void LotteryRewardView::FinishEffectAnimationHandler() {
    U::Show(spriteTitles.get(), true);
    // Taken first: a card without a pop-in hands over at once and may reach the last card.
    std::vector<Engine::Ref<LotteryTemplate>> cards;
    for (auto& [index, card] : _dictClone) cards.push_back(card);
    // With no card, nobody would report the end of the chain, so the buttons are shown from here.
    if (cards.empty()) {
        ShowBtnHandler();
        return;
    }
    for (auto& card : cards)
        if (card)
            card->MyStart();
}

void LotteryRewardView::ShowBtnHandler() {
    U::Show(buttonPanel.get(), true);
    ShowLotteryRemainTimes(true);
}

// --- the hero display

void LotteryRewardView::ShowModelInterface(uint32_t heroId, int32_t index, bool isNew,
                                           const Game::GameResData& reward) {
    // From here the chain is paused: the card with this index stays unfinished until
    // CloseModelInterface calls its SetTweenEvent.
    _iIndex = index;
    // Stays off while the captions come in; OnTransformLabelModel turns it on again.
    if (boxShowModelBg)
        boxShowModelBg->enabled(false);
    auto heroInfo = std::make_shared<Hero::Model::HeroInfo>(heroId);
    // A hero without a config row can't be displayed, so the waiting card is told to go on;
    // otherwise the remaining cards would never pop in.
    if (!heroInfo->data) {
        GameBase::MDebug::LogError("lottery: hero " + std::to_string(heroId) + " has no config row");
        if (LotteryTemplate* card = GetDictTemplate(_iIndex))
            card->SetTweenEvent();
        _iIndex = -1;
        return;
    }
    const Hero::Model::HeroData& row = *heroInfo->data;
    m_shownHero = heroId;
    if (labelModelName)
        labelModelName->text(Language::GetLanguageById(row.heroNameWordsId));
    if (tableStars && spriteStar) {
        // The source star is only a pattern. Clones left from the previous hero are cleared first,
        // then a baseStar of 5 gives five new ones.
        spriteStar->gameObject()->SetActive(false);
        UI::TransformUtil::ClearChildren(tableStars->gameObject(), true);
        for (uint32_t i = 0; i < row.baseStar; ++i) {
            Engine::SceneObject* star = Engine::SceneObject::Instantiate(spriteStar->gameObject());
            star->SetParent(tableStars->gameObject(), false);
            star->SetActive(true);
        }
        tableStars->Reposition();
    }
    if (labelModelDes)
        labelModelDes->text(Language::GetLanguageById(row.heroDescWordsId));
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (ui && transFxRecruitHero)
        ui->AddEffect(transFxRecruitHero.get(), HERO_EFFECT, gameObject(), true);
    SoldierInstance* figure = nullptr;
    if (goModel) {
        const auto* panel = gameObject()->GetComponent<Engine::UIPanel>();
        figure = Hero::View::HeroFigure::CreateShowModel(goModel.get(), panel ? panel->sortingOrder() : 0,
                                                         heroInfo, ParticleScale, SortingAbovePanel);
        goModel->localPosition(kModelPlace);
    }
    // A run left from the previous hero would show the captions too early, so it is stopped by
    // name first. The new run begins with a wait, which is why the captions can still be hidden at
    // the end of this method.
    StopCoroutine("ShowModelDes");
    StartCoroutine(ShowModelDes(), "ShowModelDes");
    if (m_textureHeroBGRoot)
        UI::TransformUtil::ClearChildren(m_textureHeroBGRoot.get(), true);
    if (labelTransform) {
        // A new hero needs no note. For an item reward the text takes the count and the item's
        // name in its quality colour; an item without a config row leaves the name empty.
        if (isNew) {
            labelTransform->text("");
        } else if (reward.eGameResType == Game::EGameResType::ITEM) {
            auto item = Item::Model::ItemData::GetItemData(reward.subId);
            const std::string name =
                item ? UI::UIUtil::FormatBBCodeString(UI::GameUtil::GetColorByQuality(item->quality),
                                                      Language::GetLanguageById(item->nameUiWordsId))
                     : std::string();
            labelTransform->text(Language::GetLanguageById(WordTransform, reward.count, name));
        }
    }
    U::Show(goShowModel.get(), true);
    if (figure) {
        figure->PlayAni("win");
        if (!row.soundShow.empty())
            UI::SoundMgr::PlayEff(figure->gameObject(), row.soundShow);
    }
    // The previous display may have left these three showing; the coroutine and its tweens bring
    // them back one after the other.
    U::Show(goDes.get(), false);
    U::Show(goModelTrans.get(), false);
    U::Show(goModelCloseBtn.get(), false);
}

Engine::Task LotteryRewardView::ShowModelDes() {
    co_await Engine::WaitSeconds(DesDelay);
    U::Show(goDes.get(), true);
    OnDesModelMove();
}

// The last step of ShowModelDes, which ends with it; the caption's growth ends in OnTransformLabelModel.
void LotteryRewardView::OnDesModelMove() {
    if (!goModelTrans)
        return;
    goModelTrans->SetActive(true);
    goModelTrans->localScale({0, 0, 0});
    // In this class only the end of this growth leads to OnTransformLabelModel, and with it to the
    // close button and the background collider.
    if (Engine::TweenScale* grow = Engine::TweenScale::Begin(goModelTrans.get(), CaptionSeconds, {1, 1, 1}))
        grow->AddOnFinished([this] { OnTransformLabelModel(); }, this);
}

void LotteryRewardView::ShowTipsHandler(LotteryTemplate* card, bool pressed) {
    if (!card)
        return;
    if (!pressed) {
        CloseTips();
        return;
    }
    Tips::View::TipsView* tips = Tips::View::TipsView::Open();
    if (!tips)
        return;
    const Game::GameResDataForSorting& reward = card->GetReward();
    // A new hero's tips come from the card's own hero; the other kinds from the reward (the card keeps no
    // item, equipment or seed row).
    if (reward.eGameResType == Game::EGameResType::HERO && card->DisplayNewHero() && card->GetHeroInfo())
        tips->SetTips(std::shared_ptr<const Hero::Model::HeroInfo>(card->GetHeroInfo()), card->gameObject());
    else
        tips->SetTips(reward, card->gameObject());
}

// Closing goes by prefab path, as the view keeps no pointer to the tips it opened.
void LotteryRewardView::CloseTips() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(Tips::View::TipsView::m_strPrefabPath);
}

void LotteryRewardView::OnTransformLabelModel() {
    if (goModelCloseBtn) {
        goModelCloseBtn->SetActive(true);
        goModelCloseBtn->localScale({0, 0, 0});
        Engine::TweenScale::Begin(goModelCloseBtn.get(), CaptionSeconds, {1, 1, 1});
    }
    if (boxShowModelBg)
        boxShowModelBg->enabled(true);
}

// The coroutine is stopped first, so that it can't bring captions onto a closed display. The
// notification goes out last; by then the waiting card has moved on, and the next hero's display
// may already be open.
void LotteryRewardView::OnClickCloseHeroModelHandler() {
    StopCoroutine("ShowModelDes");
    // A display closed while its captions still grow leaves them at rest for the next hero.
    Engine::Tween::Remove<Engine::TweenPosition>(goModel.get());
    Engine::Tween::Remove<Engine::TweenPosition>(goDes.get());
    Engine::Tween::Remove<Engine::TweenScale>(goModelTrans.get());
    Engine::Tween::Remove<Engine::TweenScale>(goModelCloseBtn.get());
    CloseModelInterface();
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(CLOSE_MODEL_NOTE);
}

void LotteryRewardView::CloseModelInterface() {
    U::Show(goShowModel.get(), false);
    if (goModel)
        UI::TransformUtil::ClearChildren(goModel.get(), true);
    m_shownHero = 0;
    // The index is copied and reset before SetTweenEvent runs. That call can reach the next card
    // at once and open its display, which sets _iIndex again; a reset afterwards would wipe it. A
    // second close finds -1 and no card, so the chain doesn't advance twice.
    const int32_t index = _iIndex;
    _iIndex = -1;
    if (LotteryTemplate* card = GetDictTemplate(index))
        card->SetTweenEvent();
}

// --- draw again and close

void LotteryRewardView::CallLotteryHandler(ELotteryBtnType state) {
    const LotteryProxy* p = LotteryProxy::Instance();
    Controller::LotteryController* c = Controller::LotteryController::Instance();
    if (!p || !c)
        return;
    const int32_t t = static_cast<int32_t>(type);
    const bool isTen = state == ELotteryBtnType::Ten;
    const std::string price = isTen ? p->GetTenPriceStrByType(t) : p->GetOnePriceStrByType(t);
    // A price text equal to the word for free skips the cost check, so a free draw goes through
    // with nothing held. Only Easy and Normal are checked here; other types go straight to the
    // request.
    if (price != Language::GetLanguageById(U::WordFree) &&
        (type == eLotteryType::Easy || type == eLotteryType::Normal)) {
        const Game::GameResData cost = Model::LotteryUtil::GetCostBaseRes(t, isTen);
        // Holding exactly the cost is enough: with a cost of 100, holding 100 sends the request,
        // while holding 99 shows the lack tips and sends nothing.
        if (Model::LotteryUtil::Held(cost) < cost.count) {
            ResSystemTips::ResSystemTips::ShowResTips(Model::LotteryUtil::GetCostShowBaseRes(t, isTen),
                                                      Game::ResTipsType::Lack, std::nullopt);
            return;
        }
    }
    // The button's enum value is passed on as a number, so changing the enumerators changes the
    // request.
    c->C2SOpenBox(t, static_cast<int32_t>(state));
}

// The cards are destroyed and the proxy is told before the view closes itself, so nothing here
// touches the view after Close.
void LotteryRewardView::CloseCallHandler() {
    CallDestroy();
    if (LotteryProxy* p = LotteryProxy::Instance())
        p->OnRecruitPreviewClose();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Lottery::View
