-- Formulas of the hero model tests: each attribute is the row's value times the hero's level, plus the summed
-- bonus values, raised by the summed bonus percents.
local names = { "hpMax", "basePhyAtk", "basePhyDef" }

function BCalPropertyDataAssist(hero, allValue, allPercent, extraValue, extraPercent)
    local base = hero.data and hero.data.propertyData or PropertyData.New()
    local value = allValue:Add(extraValue)
    local percent = allPercent:Add(extraPercent)
    local result = PropertyData.New()
    for _, name in ipairs(names) do
        result[name] = (base[name] * hero.level + value[name]) * (1 + percent[name] / 100)
    end
    result.force = hero.StrengthenLevel
    return result
end

-- The demo's fighting capacity: a tenth of the hit points plus attack and defence, in whole points.
function BCalFightingCapacity(hero, pd)
    if pd == nil then return 0 end
    return math.floor(pd.hpMax / 10 + pd.basePhyAtk + pd.basePhyDef)
end
