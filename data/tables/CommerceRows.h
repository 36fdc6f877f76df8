#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/DataTable.h"
#include "platform/objects/Fields.h"

namespace varnos {

// The rows of buying, selling and the social features: shops, sell counters, purchases, recharge
// awards, sign-in, mail, head icons, talk bursts and forbidden words.

// A shop and its goods.
class ShopData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::string items;
  std::int32_t canRefresh = 0;
  std::int32_t refreshItemID = 0;
  std::int32_t shopType = 0;

  std::vector<std::int32_t> mListItems;

  void Init();
  const std::vector<std::int32_t>& itemList() const { return mListItems; }

  void Reflect(engine::Fields& f);
};

// Goods of a shop.
class ShopItemData {
 public:
  std::int32_t id = 0;
  std::int32_t itemID = 0;
  std::int32_t itemCount = 0;
  std::int32_t priceType = 0;
  std::int32_t price = 0;
  std::int32_t discount = 0;

  std::int32_t protectitemCount = 0;
  std::int32_t protectPrice = 0;
  std::int32_t protectPriceType = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// A sell counter.
class SellData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t tax = 0;

  void Reflect(engine::Fields& f);
};

// An item a sell counter buys.
class SellItemData {
 public:
  std::int32_t id = 0;
  std::int32_t itemid = 0;
  std::int32_t price = 0;

  void Reflect(engine::Fields& f);
};

// An in-app purchase product.
class PurchaseData {
 public:
  std::int32_t id = 0;
  std::string purchaseID;
  std::int32_t price = 0;
  std::int32_t money = 0;
  std::int32_t nameLid = 0;

  void Reflect(engine::Fields& f);
};

// An award for the money recharged in total.
class RechargeAwardData {
 public:
  std::int32_t id = 0;
  std::int32_t money = 0;
  std::int32_t rewardID = 0;

  void Reflect(engine::Fields& f);
};

// The item of one sign-in day.
class SignData {
 public:
  std::int32_t id = 0;
  std::int32_t itemid = 0;
  std::int32_t itemcount = 0;

  void Reflect(engine::Fields& f);
};

// A mail template.
class MailData {
 public:
  std::int32_t id = 0;
  std::int32_t titleLid = 0;
  std::int32_t writerLid = 0;
  std::int32_t infoLid = 0;
  std::int32_t type = 0;

  void Reflect(engine::Fields& f);
};

// A head icon the player may choose.
class HeadIconData {
 public:
  std::int32_t id = 0;
  std::string icon;
  std::int32_t partnerid = 0;

  void Reflect(engine::Fields& f);
};

// One line of the talk burst.
class TalkBurstData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t backLid = 0;
  std::string damge;

  void Reflect(engine::Fields& f);
};

// A word that names may not contain.
class MaskWordData {
 public:
  std::int32_t id = 0;
  std::string word;

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class MallItemData {
 public:
  std::int32_t id = 0;
  std::string icon;
  std::string name;
  std::string des;
  std::int32_t price = 0;
  std::int32_t abilityCount = 0;
  std::int32_t hangupCount = 0;
  std::int32_t buffItemCount = 0;
  std::int32_t iapFlag = 0;
  std::int32_t buyCount = 0;
  std::int32_t preItemID = 0;
  std::int32_t level = 0;
  std::int32_t needlevel = 0;
  std::int32_t needFloor = 0;

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class DaySignAwardData {
 public:
  std::int32_t id = 0;
  std::int32_t rewardID = 0;

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class NewGiftData {
 public:
  std::int32_t id = 0;
  std::int32_t level = 0;
  std::int32_t rewardID = 0;

  void Reflect(engine::Fields& f);
};

VARNOS_DATA_TABLE(ShopTable, ShopData, id)
VARNOS_DATA_TABLE(ShopItemTable, ShopItemData, id)
VARNOS_DATA_TABLE(SellTable, SellData, id)
VARNOS_DATA_TABLE(SellItemTable, SellItemData, id)
VARNOS_DATA_TABLE(PurchaseTable, PurchaseData, id)
VARNOS_DATA_TABLE(RechargeAwardTable, RechargeAwardData, id)
VARNOS_DATA_TABLE(SignTable, SignData, id)
VARNOS_DATA_TABLE(MailTable, MailData, id)
VARNOS_DATA_TABLE(HeadIconTable, HeadIconData, id)
VARNOS_DATA_TABLE(TalkBurstTable, TalkBurstData, id)
VARNOS_DATA_TABLE(MaskWordTable, MaskWordData, id)
VARNOS_DATA_TABLE(MallItemTable, MallItemData, id)
VARNOS_DATA_TABLE(DaySignAwardTable, DaySignAwardData, id)
VARNOS_DATA_TABLE(NewGiftTable, NewGiftData, id)

}  // namespace varnos
