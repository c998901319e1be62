#include "social/guild/GuildWarRankingTemplate.h"

#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildText.h"
#include "social/guild/GuildViewUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
constexpr size_t kMedals = 3;
}  // namespace

// Bound from the row's own children, so that a copied row never keeps the template's.
void GuildWarRankingTemplate::Awake() {
    effectList.clear();
    for (size_t i = 1; i <= kMedals; ++i)
        effectList.emplace_back(gameObject()->FindChild("effect" + std::to_string(i)));
}

void GuildWarRankingTemplate::SetData(const Protocol::ClientRank& entry) {
    Engine::SceneObject* self = gameObject();
    U::Text(U::Get<Engine::UILabel>(self, "m_nameLabel"), PlainText(entry.playerguild()));
    U::Word(U::Get<Engine::UILabel>(self, "m_guildLeaderLabel"), 10161020, PlainText(entry.playername()));
    const uint32_t rank = entry.rank();
    U::Show(self->Find("m_rankSprite"), rank < 4);
    U::Show(self->Find("m_rankLabel"), rank > 3);
    U::Sprite(U::Get<Engine::UISprite>(self, "m_photoSprite"), "guild_icon", std::to_string(entry.photo()));
    for (const auto& effect : effectList) U::Show(effect.get(), false);
    if (rank >= 1 && rank <= kMedals) {
        if (auto* medal = U::Get<Engine::UISprite>(self, "m_rankSprite"))
            medal->spriteName("paihangbang_no" + std::to_string(rank) + "_icon");
        if (rank <= effectList.size())
            U::Show(effectList[rank - 1].get(), true);
    } else {
        U::Word(U::Get<Engine::UILabel>(self, "m_rankLabel"), 14200050, rank);
    }
    if (auto* score = U::Get<Engine::UILabel>(self, "m_contentLabel")) {
        score->text(GameBase::Language::Language::GetLanguageById(14440022, std::to_string(entry.value())));
        score->fontSize(32);
    }
}

}  // namespace Zel::Guild::View
