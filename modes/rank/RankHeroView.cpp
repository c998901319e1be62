/*
 * Fills the ranking screen of one hero from the list handed to Init, cloning one row per entry
 * from a template that sits outside the grid. Reward texts come from two parallel arrays of the
 * hero's data: rankArr holds the last place of each band and heroRankList the rewards of the same
 * index. Both text builders walk the bounds from the front, so they rely on rankArr ascending.
 * Init also keeps the hero's data, because the help button builds its text from it later. Binding
 * runs once, from whichever entry point is reached first.
 */
#include "modes/rank/RankHeroView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "ui/Alert.h"
#include "ui/alert/TextView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Rank::View {

using GameBase::Language::Language;
namespace P = Zel::Protocol;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::LabelText;
using UI::ViewParts::Part;
using UI::ViewParts::Show;
// Tests only for presence. The two arrays may still differ in length, so callers check the band
// index against heroRankList themselves.
bool HasBands(const Hero::Model::HeroData* hd) {
    return hd && !hd->rankArr.empty() && !hd->heroRankList.empty();
}
// Each reward as its coloured name and count, the last with its own word.
std::string BandRewards(const std::vector<Game::GameResData>& rewards) {
    // With three rewards the first two use word 17870011 and the third 17870012; a single reward
    // takes 17870012 at once, and an empty list gives an empty string.
    std::string text;
    for (size_t k = 0; k < rewards.size(); ++k) {
        const uint32_t word = k + 1 == rewards.size() ? 17870012 : 17870011;
        text += UI::GameResUtil::GetGameResColorName(rewards[k]) +
                Language::GetLanguageById(word, rewards[k].count);
    }
    return text;
}
}  // namespace

// --- row

void RankHeroTemplate::Bind() {
    // Awake and SetData both come through here, so a row can be filled before its Awake has run.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    portrait = Part<Engine::UISprite>(self, "portrait");
    medal = Part<Engine::UISprite>(self, "medal");
    name = Part<Engine::UILabel>(self, "name");
    guild = Part<Engine::UILabel>(self, "guild");
    rank = Part<Engine::UILabel>(self, "rank");
    strengthen = Part<Engine::UILabel>(self, "strengthen");
    wings = Part<Engine::UILabel>(self, "wings");
    level = Part<Engine::UILabel>(self, "level");
    deification = Part<Engine::UILabel>(self, "deification");
    // The parts are named from 1 and the array counts from 0, so the effect of place p is
    // effects[p - 1].
    for (size_t k = 0; k < effects.size(); ++k) effects[k] = self->Find("effect" + std::to_string(k + 1));
}

void RankHeroTemplate::Awake() {
    Bind();
}

void RankHeroTemplate::SetData(const P::ClientHeroRank& entry) {
    Bind();
    Label(name, entry.name());
    Label(guild, Language::GetLanguageById(133900015, entry.guild()));
    const uint32_t place = entry.rank();
    // Every effect goes off first, so refilling a row cannot leave the effect of its former place
    // on. Place 2 then shows "paihangbang_no2_icon" with effects[1], while place 7 hides the medal
    // and writes 7 into the rank label.
    for (const auto& effect : effects) Show(effect, false);
    Show(medal, place < 4);
    Show(rank, place > 3);
    if (place >= 1 && place <= 3) {
        if (Engine::UISprite* m = medal.get())
            m->spriteName("paihangbang_no" + std::to_string(place) + "_icon");
        Show(effects[place - 1], true);
    } else if (place > 3) {
        Label(rank, Language::GetLanguageById(14200050, place));
    }
    Label(strengthen, Language::GetLanguageById(17870002, entry.forcelevel()));
    Label(wings, Language::GetLanguageById(17870003, entry.wingslevel()));
    Label(level, Language::GetLanguageById(17870004, entry.level()));
    Label(deification, Language::GetLanguageById(17870005, entry.deificationlevel()));
    if (Engine::UISprite* p = portrait.get())
        UI::UIUtil::SetHeroPhoto(p, entry.photo());
}

std::string RankHeroTemplate::Text(const char* part) const {
    return LabelText(gameObject(), part);
}

// --- view

void RankHeroView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    grid = Part<Engine::UIGrid>(self, "core/sv/grid");
    scrollView = Part<Engine::UIScrollView>(self, "core/sv");
    heroName = Part<Engine::UILabel>(self, "core/heroName");
    title = Part<Engine::UILabel>(self, "core/title");
    myRank = Part<Engine::UILabel>(self, "core/myRank");
    reward = Part<Engine::UILabel>(self, "core/reward");
    hint = Part<Engine::UILabel>(self, "core/hint");
    portrait = self->Find("core/portrait");
    rowTemplate = self->Find("core/template");
}

void RankHeroView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    // Init binds as well; the flag in Bind makes the second call return at once.
    Bind();
    RegisterMessage("ClickHelpHandler", [this](const Engine::MessageArg&) { ClickHelpHandler(); });
}

void RankHeroView::OnStartProc() {
    // The animation plays on core when it is set, otherwise on the whole view object.
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
}

// Finds the first band whose last place is not before the rank. With bounds 1, 3, 10 and rank 2,
// band 0 fails (1 < 2) and band 1 matches (3 >= 2), so heroRankList[1] is described. Rank 0, ranks
// above 50 and a hero without bands get the default word.
std::string RankHeroView::GetRewardDescribe(const Hero::Model::HeroData* hd, uint32_t rank) {
    const std::string fallback = Language::GetLanguageById(WordDefaultReward);
    if (!HasBands(hd) || rank < 1 || rank > 50)
        return fallback;
    for (size_t band = 0; band < hd->rankArr.size(); ++band)
        if (hd->rankArr[band] >= rank) {
            // A bound without a reward list of the same index counts as no reward.
            if (band >= hd->heroRankList.size())
                return fallback;
            return Language::GetLanguageById(17870014, BandRewards(hd->heroRankList[band]));
        }
    // Reached when the rank lies behind the last bound.
    return fallback;
}

std::string RankHeroView::HelpText(const Hero::Model::HeroData* hd) {
    std::string lines;
    if (!HasBands(hd))
        return lines;
    uint32_t previous = 0;
    // Stops at the shorter array, so a bound without rewards gets no line.
    for (size_t band = 0; band < hd->rankArr.size() && band < hd->heroRankList.size(); ++band) {
        const uint32_t bound = hd->rankArr[band];
        // A band starts one place after the previous bound. Bounds 1, 3, 10 give the labels "1",
        // then 2 to 3, then 4 to 10; with bounds 1, 2, 5 the second band is the single place "2"
        // and the third runs from 3 to 5.
        const uint32_t lower = previous + 1;
        // A narrow band is named by its bound alone: the first up to place 2, a later one of a single place.
        const bool bare = band == 0 ? bound <= 2 : bound < previous + 2;
        const std::string label =
            bare ? std::to_string(bound) : Language::GetLanguageById(17870013, lower, bound);
        lines += Language::GetLanguageById(17870010, label, BandRewards(hd->heroRankList[band]));
        previous = bound;
    }
    return lines;
}

void RankHeroView::ClickHelpHandler() {
    // Before Init has stored a hero, hd is null and HelpText returns an empty string, so the help
    // opens without band lines.
    if (UI::TextView* help = UI::Alert::Help(17870009))
        help->SetText(Language::GetLanguageById(17870009, HelpText(hd.get())));
}

size_t RankHeroView::RowCount() const {
    // The row template hangs under core, not under the grid, so it is not counted.
    Engine::SceneObject* rows = grid.get() ? grid->gameObject() : nullptr;
    return rows ? rows->children().size() : 0;
}

std::string RankHeroView::Text(const char* path) const {
    return LabelText(gameObject(), path);
}

// The myRank parameter hides the label member of the same name, which is why the label is written
// as this->myRank below.
void RankHeroView::Init(uint32_t heroID, uint32_t myRank, const std::vector<P::ClientHeroRank>& rankList) {
    Bind();
    hd = Hero::Model::HeroData::GetHeroData(heroID);
    Label(title, Language::GetLanguageById(17870001));
    Label(reward, GetRewardDescribe(hd.get(), myRank));
    // Uses the same range as GetRewardDescribe: places 1 to 50 are printed as a number, anything
    // else, 0 included, as word 17870007 placed inside 17870006.
    Label(this->myRank, myRank >= 1 && myRank <= 50
                            ? Language::GetLanguageById(17870006, myRank)
                            : Language::GetLanguageById(17870006, Language::GetLanguageById(17870007)));
    Label(hint, Language::GetLanguageById(17870009));
    // The hero's half body stands on the portrait parent when the hero shows one.
    Engine::SceneObject* bodyParent = portrait.get();
    // Runs even when the new hero has no half body, so a second Init neither keeps the former
    // hero's body nor stacks two.
    UI::TransformUtil::ClearChildren(bodyParent, true);
    Show(portrait, hd && hd->showHalfBody);
    if (bodyParent && hd && hd->showHalfBody)
        if (Engine::SceneObject* body = Hero::Model::HeroUtil::LoadHeroBodyB1(hd.get())) {
            body->SetParent(bodyParent, false);
            // Position and scale are reset after the parent is set, because they are relative to
            // it.
            body->localPosition(Engine::Vector3::zero());
            body->localScale(Engine::Vector3::one());
        }
    Label(heroName, hd ? hd->NameWithColor() : std::string());
    Engine::SceneObject* rows = grid.get() ? grid->gameObject() : nullptr;
    Engine::SceneObject* tmpl = rowTemplate.get();
    UI::TransformUtil::ClearChildren(rows, true);
    if (rows && tmpl)
        for (const P::ClientHeroRank& entry : rankList) {
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(tmpl, rows);
            // The template is hidden at the end of Init, so a copy made by a later Init must be
            // switched on itself.
            row->SetActive(true);
            if (auto* filler = row->GetComponent<RankHeroTemplate>())
                filler->SetData(entry);
        }
    // The grid places the new rows before the scroll view is reset, so the reset works on the
    // finished layout.
    if (Engine::UIGrid* g = grid.get())
        g->Reposition();
    if (Engine::UIScrollView* sv = scrollView.get())
        sv->ResetPosition();
    Show(rowTemplate, false);
}

}  // namespace Zel::Rank::View
