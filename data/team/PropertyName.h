#pragma once

#include "platform/base/EnumInfo.h"

namespace varnos {

// Keys of the named attributes of the team and of actors. Numbers and names are the server's.
ENGINE_ENUM(PropertyName, int, none = 0, level = 1, money = 2, gold = 3, headicon = 4, addexp = 5,
            exp = 6, maxExp = 7, hp = 8, maxhp = 9, tmphp = 10, mp = 11, maxmp = 12, quality = 13,
            awake_count = 14, partnerid = 15, vp = 16, honor = 17, formation = 18, sign_day = 19,
            sign_award = 20, name = 21, achievement = 22, handbook = 23, tan_suo = 24, dying = 25,
            title = 26, sleep_free_count = 27, sleep_count = 28, formation_count = 29,
            glory_war_gold = 30, hung_up_max_time = 31, hung_up_buy_time = 32, durable_pool = 33,
            town_number = 34, formula_value = 35, plots = 36, aoto_diaoyu_count = 37,
            wish_count = 38, chapter_count = 39, share_flag = 40, mp_pool = 41,
            release_task_count = 42, accept_task_count = 43, max_release_task_count = 44,
            max_accept_task_count = 45, team_flag = 46, now_endless_floor = 47, newbie_task = 48,
            newbie_task_award = 49, use_vp = 50, rune_point = 51, caiji_exp = 52, caiji_level = 53,
            famu_exp = 54, famu_level = 55, wakuang_exp = 56, wakuang_level = 57,
            daily_task_count = 58, dreamland_vp = 59, dreamland_score = 60, dreamland_count = 61,
            dreamland_curr_score = 62, SumMoney = 63, AotoCombat = 64, HasRewardCommont = 65,
            HasRewardShareWeChat = 66, HasRewardShareQQ = 67, GloryWarPoint = 68,
            GloryWarSumCount = 69, GloryWarWinCount = 70, GloryWarMaxLianShen = 71,
            GloryWarNowLianShen = 72, GloryWarMyLevel = 73, GloryWarMyCount = 74,
            GloryWarOtherbLevel = 75, GloryWarOtherCount = 76)

}  // namespace varnos
