#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "modes/plant/PlantData.h"
#include "modes/plant/PlantInfo.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Plant {

// The farm's orders, condition checks and texts, and the loader of plant models.
class PlantUtil {
public:
    static constexpr uint32_t WordCondition = 18010016;
    static constexpr uint32_t WordCrusadeCondition = 10151027;
    static constexpr uint32_t WordSeedLevel = 10140046;
    static constexpr uint32_t WordSeedPower = 10140047;
    static constexpr uint32_t WordSeedVip = 10140048;
    static constexpr uint32_t WordSeedGender = 10140049;
    static constexpr uint32_t WordSeedEnd = 10140050;
    static constexpr uint32_t WordMale = 10140060;
    static constexpr uint32_t WordFemale = 10140061;
    // The name of the stand-in object of a model that does not load.
    static constexpr const char* FALLBACK_MODEL = "Cube";

    // C#-style comparisons (negative: a first).
    static int CompareSeedInfo(const std::shared_ptr<Model::SeedsInfo>& a,
                               const std::shared_ptr<Model::SeedsInfo>& b);
    static int CompareNoticeInfo(const std::shared_ptr<Model::NoticeInfo>& a,
                                 const std::shared_ptr<Model::NoticeInfo>& b);

    // Allowed, and the text of the first condition that failed (callers use the text only when not allowed).
    static std::pair<bool, std::string> CheckFarmLimit(const Model::FarmData* data);
    static std::pair<bool, std::string> CheckFarmLimit(const Model::RestrictDic& limits);
    static std::string GetSeedRestric(const Model::SeedData* data);
    // A new scene object with the plant model of that name; a plain cube when it does not load.
    static Engine::SceneObject* LoadTreeModel(const std::string& modelName);

    // Seconds since the sowing, on the server clock (negative when sown "later" than now).
    static int64_t Elapsed(const Model::FarmInfo& ground);
    // The seed's growing time; none without a seed row.
    static std::optional<uint32_t> GrowTime(const Model::FarmInfo& ground);
};

}  // namespace Zel::Plant
