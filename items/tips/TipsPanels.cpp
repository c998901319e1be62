/*
 * Fills the tip panels for items, souls, base resources, heroes, skills, equipment, arena
 * opponents and seeds. A caller hands a panel its data through one setter, which stores it, binds
 * the widgets if that has not happened yet and writes the texts. The base class shares the common
 * labels and one icon view, which is created once and then reused. Most setters bind on first use
 * and so work before Awake, but the newer equipment panel binds in Awake and must be awake first.
 * Missing widgets are skipped, and missing data usually leaves the previous texts standing.
 */
#include "items/tips/TipsPanels.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/equip/EquipData.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewSuitData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/SkillInfo.h"
#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "protocol/proto/arena.pb.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSource.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Tips::View {

using Game::EGameResType;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// Lets the panels write to labels that a layout may not contain; a null label is ignored.
void Set(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (label)
        label->text(text);
}
}  // namespace

void TipsPanelBase::BindCommon(const char* iconRoot) {
    // The flag is set on the first call, so later calls keep the first binding and ignore a
    // different iconRoot.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    m_spIconRoot = gameObject()->Find(iconRoot);
    m_lbName = parts.TryGet<Engine::UILabel>("m_lbName");
    m_lbCount = parts.TryGet<Engine::UILabel>("m_lbCount");
    m_lbPrice = parts.TryGet<Engine::UILabel>("m_lbPrice");
    m_lbDescribe = parts.TryGet<Engine::UILabel>("m_lbDescribe");
    m_lbJoke = parts.TryGet<Engine::UILabel>("m_lbJoke");
}

void TipsPanelBase::BindIcon(const Game::GameResData& res) {
    // The icon view is created and scaled only once; later calls just give it another resource.
    // BindCommon must have run before, since it finds m_spIconRoot, and without that node no icon
    // appears.
    if (!bigView && m_spIconRoot) {
        bigView = UI::GameResUtil::GetBaseResBigView(m_spIconRoot.get(), true);
        if (bigView)
            bigView->Scale(IconScale);
    }
    if (bigView)
        bigView->GameResData(res);
}

void ItemTipsView::SetTempletValue(std::shared_ptr<Item::Model::ItemInfo> item) {
    m_ItemInfo = std::move(item);
    // The new pointer is already stored here, so a null item or one without a row replaces the old
    // item while the labels keep their texts.
    if (!m_ItemInfo || !m_ItemInfo->data)
        return;
    BindCommon();
    const auto& row = *m_ItemInfo->data;
    // The icon gets a count of 0; the number owned is shown by m_lbCount instead.
    BindIcon(Game::GameResData(EGameResType::ITEM, row.itemId, 0));
    Set(m_lbName, row.NameWithColor());
    Set(m_lbCount, Language::GetLanguageById(WordCount, m_ItemInfo->m_uiCount));
    Set(m_lbPrice, std::to_string(row.sellGolds));
    Set(m_lbDescribe, Language::GetLanguageById(row.desUiWordsId));
    Set(m_lbJoke, Language::GetLanguageById(row.jokeUiWordsId));
}

void SoulTipsView::SetTempletValue(std::shared_ptr<Item::Model::ItemInfo> item) {
    m_ItemInfo = std::move(item);
    if (!m_ItemInfo || !m_ItemInfo->data)
        return;
    BindCommon();
    const auto& row = *m_ItemInfo->data;
    BindIcon(Game::GameResData(EGameResType::ITEM, row.itemId, 0));
    Set(m_lbName, row.NameWithColor());
    if (m_lbCount) {
        // The text receives both the owned and the needed number. Reaching the need exactly counts
        // as enough: with a need of 30, owning 30 gives EnoughColor and 29 gives ShortColor.
        m_lbCount->text(Language::GetLanguageById(WordCount, m_ItemInfo->m_uiCount, row.pointComItemVal));
        m_lbCount->color(m_ItemInfo->m_uiCount >= row.pointComItemVal ? EnoughColor : ShortColor);
    }
    Set(m_lbPrice, std::to_string(row.sellGolds));
    Set(m_lbDescribe, Language::GetLanguageById(row.desUiWordsId));
    Set(m_lbJoke, Language::GetLanguageById(row.jokeUiWordsId));
}

void ResTipsView::SetTempletValue(const Game::GameResData& res) {
    m_ItemInfo = res;
    BindCommon();
    BindIcon(res);
    Set(m_lbName, UI::GameResUtil::GetGameResName(res));
    // The id is read as an EBaseResType, so this panel expects a RES resource; an id of another
    // type would be looked up as the wrong thing.
    Set(m_lbDescribe, UI::GameResUtil::GetBaseResDesc(static_cast<Game::EBaseResType>(res.subId)));
}

void HeroTipsView::SetTempletValue(std::shared_ptr<const Hero::Model::HeroInfo> hero) {
    m_HeroInfo = std::move(hero);
    if (!m_HeroInfo)
        return;
    // The flag has to be tested before BindCommon, which sets it. Calling BindCommon ahead of this
    // block would skip the hero's own labels for good.
    if (!m_bound) {
        BindCommon();
        Engine::UIBinder parts(gameObject());
        m_lvLevel = parts.TryGet<Engine::UILabel>("m_lvLevel");
        m_lbPower = parts.TryGet<Engine::UILabel>("m_lbPower");
        m_heroAttribute = parts.TryGet<Engine::UILabel>("m_heroAttribute");
        m_camp = gameObject()->Find("m_camp");
        m_backGround = parts.TryGet<Engine::UISprite>("m_backGround");
    }
    const auto row = Hero::Model::HeroData::GetHeroData(m_HeroInfo->TemplateId());
    // Only the first call creates the icon view, so its detail and formation marks are configured
    // here once and stay that way for later heroes.
    if (!bigView && m_spIconRoot) {
        BindIcon(Game::GameResData(EGameResType::HERO, m_HeroInfo->TemplateId(), 0));
        if (bigView) {
            bigView->IsShowDetail = true;
            bigView->heroRes.IsShowFormation = false;
            bigView->heroRes.IsShowSupport = false;
        }
    } else {
        BindIcon(Game::GameResData(EGameResType::HERO, m_HeroInfo->TemplateId(), 0));
    }
    if (m_lbName) {
        m_lbName->text(m_HeroInfo->ColorName());
        // The star colour comes from the template row; without a row the label keeps its colour
        // and only the name changes.
        if (row)
            m_lbName->color(UI::GameUtil::GetColorByHeroStar(row->baseStar));
    }
    Set(m_lvLevel, std::to_string(m_HeroInfo->level));
    Set(m_lbPower, Language::GetLanguageById(WordPower, m_HeroInfo->power));
    // Level and power come from the hero itself and are already written. The texts below need the
    // template row and stay as they were without one.
    if (!row)
        return;
    Set(m_lbDescribe, Language::GetLanguageById(row->heroDescWordsId));
    Set(m_lbJoke, Language::GetLanguageById(row->jokeDescWordsId));
    if (m_camp)
        for (auto* label : m_camp->GetComponentsInChildren<Engine::UILabel>())
            label->text(UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(row->eCountry)));
    Set(m_heroAttribute, UI::UIUtil::GetHeroType(static_cast<Game::EHeroType>(row->heroType)));
}

uint32_t SkillTipsView::EffectValue(const Hero::Model::SkillInfo& skill) {
    if (!skill.data)
        return 0;
    // The sum is made in double and its fraction cut off: base 10, ratio 2.5 and level 3 give
    // 17.5, shown as 17.
    const double value = skill.data->skillEffBaseValue +
                         static_cast<double>(skill.data->skillEffAddRatio) * static_cast<double>(skill.level);
    // Negative results become 0 before the cast, because converting a negative double to an
    // unsigned type is undefined.
    return value <= 0 ? 0 : static_cast<uint32_t>(std::trunc(value));
}

void SkillTipsView::SetTempletValue(std::shared_ptr<const Hero::Model::SkillInfo> skill, bool bInHeroInfoUI) {
    m_SkillInfo = std::move(skill);
    if (!m_SkillInfo || !m_SkillInfo->data)
        return;
    BindCommon();
    // This sprite has its own null test, since BindCommon has already set m_bound by now and
    // cannot tell whether the sprite was looked up.
    if (!m_spBackground)
        m_spBackground = Engine::UIBinder(gameObject()).TryGet<Engine::UISprite>("m_spBackground");
    // The sprite changes only for the hero info screen; with false the background keeps the one it
    // has.
    if (bInHeroInfoUI && m_spBackground)
        m_spBackground->spriteName(UI::UIUtil::GetTipsBackgroundSpriteName());
    Set(m_lbDescribe, Language::GetLanguageById(m_SkillInfo->data->descWordsId));
    Set(m_lbJoke, Language::GetLanguageById(m_SkillInfo->data->effDesUIWordsID, EffectValue(*m_SkillInfo),
                                            m_SkillInfo->data->buffFixHit));
}

void EquipNewTipsView::Awake() {
    // Binding with this icon root comes first, because the setter calls BindIcon without binding
    // anything itself.
    BindCommon("equipIconRoot");
    Engine::UIBinder parts(gameObject());
    equipName = parts.TryGet<Engine::UILabel>("equipName");
    equipDesc = parts.TryGet<Engine::UILabel>("equipDesc");
    refineTitle = parts.TryGet<Engine::UILabel>("refineTitle");
    strengPropertyTitle = parts.TryGet<Engine::UILabel>("strengPropertyTitle");
    refineProperty_1 = parts.TryGet<Engine::UILabel>("refineProperty_1");
    refineProperty_2 = parts.TryGet<Engine::UILabel>("refineProperty_2");
    base_suit = gameObject()->Find("base_suit");
    suitName = parts.TryGet<Engine::UILabel>("base_suit/suitName");
    suitTitle_2 = parts.TryGet<Engine::UILabel>("base_suit/suitTitle_2");
    suitTitle_4 = parts.TryGet<Engine::UILabel>("base_suit/suitTitle_4");
    suitTitle_6 = parts.TryGet<Engine::UILabel>("base_suit/suitTitle_6");
    spriteBg = parts.TryGet<Engine::UISprite>("spriteBg");
    Set(refineProperty_1, "");
    Set(refineProperty_2, "");
    // The list copies the references, so it must be built after both labels are bound. Its order
    // decides which property goes to which label.
    refineLabelList = {refineProperty_1, refineProperty_2};
}

void EquipNewTipsView::SetTempletValue(std::shared_ptr<const Hero::Model::EquipNewData> row) {
    m_EquipData = std::move(row);
    if (!m_EquipData) {
        MDebug::LogError("equip is null");
        return;
    }
    const auto& e = *m_EquipData;
    BindIcon(Game::GameResData(EGameResType::EQUIP, e.newEquipID, 0));
    Set(equipName, e.NameWithColor());
    Set(equipDesc, Language::GetLanguageById(e.equipDes));
    Set(refineTitle, Language::GetLanguageById(WordRefineTitle));
    std::vector<std::string> names, values;
    // The call fills two parallel lists, names and values. The base properties have no growth
    // part, hence the two null arguments.
    UI::UIUtil::GetPropertyValue(&e.strengBaseValue, &e.strengBasePercent, nullptr, nullptr, names, values,
                                 true, 100000, true);
    if (!names.empty() && !values.empty()) {
        std::string text;
        // The properties share one label, with two spaces between them and none before the first.
        // The loop stops at the shorter list.
        for (size_t i = 0; i < names.size() && i < values.size(); ++i)
            text += (i ? "  " : "") + Language::GetLanguageById(WordProperty, names[i], values[i]);
        Set(strengPropertyTitle, text);
    }
    // The lists are reused, so they are emptied to keep the base properties out of the refine
    // labels.
    names.clear();
    values.clear();
    UI::UIUtil::GetPropertyValue(&e.refineBaseValue, &e.refineBasePercent, &e.refineAddValue,
                                 &e.refineAddPercent, names, values, true, 100000, true);
    // The shortest of the three lists ends the loop. With three properties only the first two are
    // shown, and with one the second label is not touched.
    for (size_t i = 0; i < refineLabelList.size() && i < names.size() && i < values.size(); ++i)
        Set(refineLabelList[i], Language::GetLanguageById(WordProperty, names[i], values[i]));
    // Suit id 0 means the piece belongs to no suit: the section is hidden and the background takes
    // its lower height.
    if (e.suitID == 0) {
        if (base_suit)
            base_suit->SetActive(false);
        if (spriteBg)
            spriteBg->height(static_cast<int>(HeightNoSuit));
        return;
    }
    if (spriteBg)
        spriteBg->height(static_cast<int>(HeightSuit));
    // The section is switched on again explicitly, because the same panel may have shown a piece
    // without a suit before.
    if (base_suit)
        base_suit->SetActive(true);
    const auto suit = Hero::Model::EquipNewSuitData::GetEquipNewSuitDataDic(e.suitID);
    if (!suit) {
        // A suit id without its row: the section shows empty.
        MDebug::LogWarning("equipment " + std::to_string(e.newEquipID) + ": no suit " +
                           std::to_string(e.suitID));
        // The section is already visible at this point, so its labels are blanked to keep out the
        // texts of an earlier suit.
        for (const auto& l : {suitName, suitTitle_2, suitTitle_4, suitTitle_6}) Set(l, "");
        return;
    }
    Set(suitName, Language::GetLanguageById(suit->suitName));
    const std::pair<Engine::Ref<Engine::UILabel>, uint32_t> steps[] = {
        {suitTitle_2, 10410005}, {suitTitle_4, 10410006}, {suitTitle_6, 10410007}};
    // Index k joins a label with entry k of both property lists. A list that is too short yields
    // the empty property: with two entries, k = 2 reads none instead of running past the end.
    for (size_t k = 0; k < 3; ++k) {
        const Game::PropertyData none;
        const auto& add = k < suit->suitAddPropertyData().size() ? suit->suitAddPropertyData()[k] : none;
        const auto& pct =
            k < suit->suitPercentPropertyData().size() ? suit->suitPercentPropertyData()[k] : none;
        const std::string detail = UI::UIUtil::GetSuitDetail(&add, &pct);
        // A step without a bonus gets a blank label, so no heading stands there without its
        // detail.
        Set(steps[k].first, detail.empty() ? std::string()
                                           : Language::GetLanguageById(steps[k].second) +
                                                 Language::GetLanguageById(10410047, detail));
    }
}

void EquipTipsView::SetTempletValue(std::shared_ptr<const Hero::Model::EquipData> row,
                                    std::shared_ptr<const Hero::Model::HeroInfo> hero) {
    m_EquipData = std::move(row);
    m_HeroInfo = std::move(hero);
    if (!m_EquipData)
        return;
    // As in the hero panel, the test must precede BindCommon, which sets the flag.
    if (!m_bound) {
        BindCommon();
        Engine::UIBinder parts(gameObject());
        m_spIcon = parts.TryGet<Engine::UISprite>("m_spIcon");
        m_lbLevel = parts.TryGet<Engine::UILabel>("m_lbLevel");
        m_lbAttribute = parts.TryGet<Engine::UILabel>("m_lbAttribute");
    }
    const auto& e = *m_EquipData;
    if (m_spIcon) {
        // The atlas is assigned before the sprite name, which selects an image inside it. If the
        // atlas is not found, the current one stays and the name is still set.
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(e.collectiveDrawings))
                m_spIcon->atlas(atlas);
        m_spIcon->spriteName(e.equipIcon);
    }
    Set(m_lbName, Language::GetLanguageById(e.equipNameWordsId));
    if (m_lbLevel) {
        m_lbLevel->text(Language::GetLanguageById(WordNeedLevel, e.needHeroLv));
        // The hero is optional: without one the level keeps its colour. An equal level is enough,
        // so level 20 against a need of 20 gives ReachedColor.
        if (m_HeroInfo)
            m_lbLevel->color(m_HeroInfo->level >= e.needHeroLv ? ReachedColor : BelowColor);
    }
}

void ArenaTipsView::SetTemplateValue(std::shared_ptr<const Protocol::ClientArenaOpponent> opponent) {
    m_ArenaOpponent = std::move(opponent);
    if (!m_ArenaOpponent)
        return;
    // This panel shares none of the common labels, so it skips BindCommon and sets the flag
    // itself.
    if (!m_bound) {
        m_bound = true;
        Engine::UIBinder parts(gameObject());
        spriteIcon = parts.TryGet<Engine::UISprite>("spriteIcon");
        spriteVip = gameObject()->Find("spriteVip");
        labelLV = parts.TryGet<Engine::UILabel>("labelLV");
        labelName = parts.TryGet<Engine::UILabel>("labelName");
        labelRank = parts.TryGet<Engine::UILabel>("labelRank");
        labelWinSum = parts.TryGet<Engine::UILabel>("labelWinSum");
        labelFight = parts.TryGet<Engine::UILabel>("labelFight");
        grid = parts.TryGet<Engine::UIGrid>("grid");
    }
    const auto& player = m_ArenaOpponent->battle_player();
    if (spriteIcon)
        UI::UIUtil::SetHeroPhoto(spriteIcon.get(), player.photo());
    if (spriteVip)
        spriteVip->SetActive(player.viplevel() != 0);
    Set(labelLV, std::to_string(player.charlevel()));
    Set(labelName, player.charname());
    Set(labelRank, Language::GetLanguageById(WordRank, m_ArenaOpponent->rank()));
    Set(labelWinSum, Language::GetLanguageById(WordWins, m_ArenaOpponent->totalwin()));
    // A server without the 64-bit power sends the 32-bit one only.
    const uint64_t power = player.has_effect64() ? player.effect64() : player.effect();
    Set(labelFight, Language::GetLanguageById(WordPower, power));
    if (!grid)
        return;
    // Heroes of the opponent shown before are removed first, or the new ones would be added to
    // them.
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    for (const auto& hero : player.hero()) {
        UI::GameResBigView* widget = UI::GameResUtil::GetBaseResBigView(grid->gameObject());
        if (!widget)
            continue;
        widget->IsShowDetail = true;
        widget->Scale(HeroScale);
        widget->isShowName = true;
        // The opponent's own hero: its star and level, never this player's formation marks.
        widget->heroRes.IsShowFormation = false;
        widget->heroRes.IsShowSupport = false;
        // The resource names only the hero's template. SetInfo then supplies this opponent's own
        // hero, and the marks are refreshed after it so that they show that data.
        widget->GameResData(Game::GameResData(EGameResType::HERO, hero.templateid(), 1));
        widget->heroRes.SetInfo(hero);
        widget->RefreshHeroMarks();
        // The evolution level serves twice, as the quality of the icon and as the star that
        // colours the name.
        widget->SetEQuality(hero.evolutionlevel());
        if (widget->nameLabel)
            widget->nameLabel->color(UI::GameUtil::GetColorByHeroStar(hero.evolutionlevel()));
    }
    grid->Reposition();
}

// The hook is thread-local, so it has to be set on the same thread that fills the panel.
thread_local std::function<SeedTipsView::SeedStock(const Plant::Model::SeedsInfo&)> SeedTipsView::seedStockOf;

void SeedTipsView::SetTempletValue(std::shared_ptr<const Plant::Model::SeedsInfo> seed) {
    // Unlike the other setters this one checks before it stores, so a failed call leaves both the
    // panel and its previous seed unchanged. If seed and hook are both missing, the warning names
    // the seed.
    if (!seed || !seedStockOf) {
        MDebug::LogWarning(seed ? "seed tips: no farm to read the stock" : "seed tips: no seed stock");
        return;
    }
    const SeedStock stock = seedStockOf(*seed);
    const UI::IGameResSource* seeds = UI::GameResUtil::GetSource(EGameResType::Seed);
    // The stock's id must be known to the seed source, which supplies the name and description
    // below.
    if (!seeds || !seeds->Has(stock.seedID)) {
        MDebug::LogWarning("seed tips: no seed row " + std::to_string(stock.seedID));
        return;
    }
    m_SeedInfo = std::move(seed);
    const uint32_t seedId = stock.seedID;
    BindCommon();
    BindIcon(Game::GameResData(EGameResType::Seed, seedId, 0));
    Set(m_lbName, seeds->ColorName(seedId));
    Set(m_lbCount, Language::GetLanguageById(WordCount, stock.m_seedCount));
    // Price and joke are cleared because nothing is supplied for them here; otherwise the layout's
    // own texts would show.
    Set(m_lbPrice, std::string());
    Set(m_lbDescribe, seeds->Desc(seedId));
    Set(m_lbJoke, std::string());
}

}  // namespace Zel::Tips::View
