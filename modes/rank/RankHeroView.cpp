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
bool HasBands(const Hero::Model::HeroData* hd) {
    return hd && !hd->rankArr.empty() && !hd->heroRankList.empty();
}
// Each reward as its coloured name and count, the last with its own word.
std::string BandRewards(const std::vector<Game::GameResData>& rewards) {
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

void RankHeroTemplate::SetData(const P::ClientHeroRank& entry) {
    Engine::SceneObject* self = gameObject();
    Label(self, "name", entry.name());
    Label(self, "guild", Language::GetLanguageById(133900015, entry.guild()));
    const uint32_t rank = entry.rank();
    for (int k = 1; k <= 3; ++k) Show(self, "effect" + std::to_string(k), false);
    Show(self, "medal", rank < 4);
    Show(self, "rank", rank > 3);
    if (rank >= 1 && rank <= 3) {
        if (auto* medal = Part<Engine::UISprite>(self, "medal"))
            medal->spriteName("paihangbang_no" + std::to_string(rank) + "_icon");
        Show(self, "effect" + std::to_string(rank), true);
    } else if (rank > 3) {
        Label(self, "rank", Language::GetLanguageById(14200050, rank));
    }
    Label(self, "strengthen", Language::GetLanguageById(17870002, entry.forcelevel()));
    Label(self, "wings", Language::GetLanguageById(17870003, entry.wingslevel()));
    Label(self, "level", Language::GetLanguageById(17870004, entry.level()));
    Label(self, "deification", Language::GetLanguageById(17870005, entry.deificationlevel()));
    if (auto* portrait = Part<Engine::UISprite>(self, "portrait"))
        UI::UIUtil::SetHeroPhoto(portrait, entry.photo());
}

std::string RankHeroTemplate::Text(const char* part) const {
    return LabelText(gameObject(), part);
}

// --- view

void RankHeroView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    RegisterMessage("ClickHelpHandler", [this](const Engine::MessageArg&) { ClickHelpHandler(); });
}

void RankHeroView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
}

std::string RankHeroView::GetRewardDescribe(const Hero::Model::HeroData* hd, uint32_t rank) {
    const std::string fallback = Language::GetLanguageById(WordDefaultReward);
    if (!HasBands(hd) || rank < 1 || rank > 50)
        return fallback;
    for (size_t band = 0; band < hd->rankArr.size(); ++band)
        if (hd->rankArr[band] >= rank) {
            if (band >= hd->heroRankList.size())
                return fallback;
            return Language::GetLanguageById(17870014, BandRewards(hd->heroRankList[band]));
        }
    return fallback;
}

std::string RankHeroView::HelpText(const Hero::Model::HeroData* hd) {
    std::string lines;
    if (!HasBands(hd))
        return lines;
    uint32_t previous = 0;
    for (size_t band = 0; band < hd->rankArr.size() && band < hd->heroRankList.size(); ++band) {
        const uint32_t bound = hd->rankArr[band];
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
    if (UI::TextView* help = UI::Alert::Help(17870009))
        help->SetText(Language::GetLanguageById(17870009, HelpText(hd.get())));
}

size_t RankHeroView::RowCount() const {
    Engine::SceneObject* rows = gameObject()->Find("core/sv/grid");
    return rows ? rows->children().size() : 0;
}

std::string RankHeroView::Text(const char* path) const {
    return LabelText(gameObject(), path);
}

void RankHeroView::Init(uint32_t heroID, uint32_t myRank, const std::vector<P::ClientHeroRank>& rankList) {
    Engine::SceneObject* self = gameObject();
    hd = Hero::Model::HeroData::GetHeroData(heroID);
    Label(self, "core/title", Language::GetLanguageById(17870001));
    Label(self, "core/reward", GetRewardDescribe(hd.get(), myRank));
    Label(self, "core/myRank",
          myRank >= 1 && myRank <= 50
              ? Language::GetLanguageById(17870006, myRank)
              : Language::GetLanguageById(17870006, Language::GetLanguageById(17870007)));
    Label(self, "core/hint", Language::GetLanguageById(17870009));
    // The hero's half body stands on the portrait parent when the hero shows one.
    Engine::SceneObject* portrait = self->Find("core/portrait");
    UI::TransformUtil::ClearChildren(portrait, true);
    Show(self, "core/portrait", hd && hd->showHalfBody);
    if (portrait && hd && hd->showHalfBody)
        if (Engine::SceneObject* body = Hero::Model::HeroUtil::LoadHeroBodyB1(hd.get())) {
            body->SetParent(portrait, false);
            body->localPosition(Engine::Vector3::zero());
            body->localScale(Engine::Vector3::one());
        }
    Label(self, "core/heroName", hd ? hd->NameWithColor() : std::string());
    Engine::SceneObject* grid = self->Find("core/sv/grid");
    Engine::SceneObject* tmpl = self->Find("core/template");
    UI::TransformUtil::ClearChildren(grid, true);
    if (grid && tmpl)
        for (const P::ClientHeroRank& entry : rankList) {
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(tmpl, grid);
            row->SetActive(true);
            if (auto* filler = row->GetComponent<RankHeroTemplate>())
                filler->SetData(entry);
        }
    if (auto* g = Part<Engine::UIGrid>(self, "core/sv/grid"))
        g->Reposition();
    if (auto* sv = Part<Engine::UIScrollView>(self, "core/sv"))
        sv->ResetPosition();
    Show(self, "core/template", false);
}

}  // namespace Zel::Rank::View
