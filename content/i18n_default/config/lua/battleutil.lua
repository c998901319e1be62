-- Battle formulas of the test fights: small and readable, they exercise every value the battle passes.
-- The random part comes from math.random, which the battle routes through its own seeded generator.

function CalAtkInterval(baseAtkInterval, baseAtkSpeed)
    return baseAtkInterval * 100 / (100 + baseAtkSpeed)
end

function CalDodge(caster, receiver) return 10 end
function CalCrit(caster, receiver) return 20 end
function CalFatal(caster, receiver) return 0 end
function CalPhyReduce(caster, receiver) return 0 end
function CalMagReduce(caster, receiver) return 0 end
function CalTakeoffEquip(caster, receiver) return 0 end

function CalHurt(skill, level, caster, receiver, casterBuff, receiverBuff, crit, fatal, phyReduce, magReduce, takeoff, isPhyHurt)
    local atk = caster.propertyData.basePhyAtk
    local def = isPhyHurt and receiver.propertyData.basePhyDef or receiver.propertyData.baseSkillDef
    local damage = atk * (1 + level * 0.1) - def * 0.5 + math.random(0, 5)
    if crit then damage = damage * 1.5 end
    if damage < 1 then damage = 1 end
    return damage
end

function CalHpRecovery(skill, level, caster, receiver, receiverBuff)
    return caster.propertyData.basePhyAtk * 0.8
end

function CalAngerRecovery(skill, level, caster)
    return 100
end

-- Stars: lost (0) when my side is gone or time ran out; else 3 less one per fighter lost, at least 1.
function CalStarNum(mine, enemies, rawCount, stageIndex, stageCount, endType, secondsLeft, starValue1, starValue2)
    if #mine == 0 or endType == 2 or #enemies > 0 then
        return 0, 1
    end
    local lost = rawCount - #mine
    local stars = 3 - lost
    if stars < 1 then stars = 1 end
    return stars, lost
end

-- Life steal of a physical hit: none in these fights.
function CalHpSteal(damage, caster, skill)
    return 0
end

-- One buff result at a skill level: base plus growth per level.
function CalBuffResult(baseValue, growValue, skillLevel)
    return baseValue + growValue * skillLevel
end

-- Combination skills lend no attributes here.
function CalComboSkillAddPD(comboSkillId, info)
    return nil
end

function CalWorldBossBasePhyAtk(paramValue, hero)
    return 0
end

-- The player's power: the sortie heroes' capacities and half the support team's.
function BCalFightingCapacityBaseAndSupport(sum, support)
    return math.floor(sum + support / 2)
end
