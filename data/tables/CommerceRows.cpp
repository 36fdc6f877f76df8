/*
 * Hands the columns of the shop, sale, purchase, mail and sign-in rows to the engine's field
 * visitor, and derives run-time values for the two shop classes that have an Init. Each Reflect
 * pairs a member with its column name, so the quoted text ties the member to the table data.
 * ConfigStore runs Init, when asked to, on a row whose key is new to the table, so derived members
 * keep their defaults until then.
 */
#include "data/tables/CommerceRows.h"

#include "core/text/SharesUtil.h"

namespace varnos {

// Parses the comma-separated text once, so that itemList() can hand out a ready list by reference.
// Assignment replaces the old list, so a second run does not pile up entries.
void ShopData::Init() { mListItems = SharesUtil::GetIntListByComma(items); }

// mListItems is left out because Init rebuilds it from items.
void ShopData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("items", items);
  f("canRefresh", canRefresh);
  f("refreshItemID", refreshItemID);
  f("shopType", shopType);
}

// The copies are not reflected and stay 0 until this runs: a row with itemCount 5 and price 200
// then has protectitemCount 5 and protectPrice 200. discount has no copy.
void ShopItemData::Init() {
  protectitemCount = itemCount;
  protectPrice = price;
  protectPriceType = priceType;
}

void ShopItemData::Reflect(engine::Fields& f) {
  f("id", id);
  f("itemID", itemID);
  f("itemCount", itemCount);
  f("priceType", priceType);
  f("price", price);
  f("discount", discount);
}

void SellData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("tax", tax);
}

void SellItemData::Reflect(engine::Fields& f) {
  f("id", id);
  f("itemid", itemid);
  f("price", price);
}

void PurchaseData::Reflect(engine::Fields& f) {
  f("id", id);
  f("purchaseID", purchaseID);
  f("price", price);
  f("money", money);
  f("nameLid", nameLid);
}

void RechargeAwardData::Reflect(engine::Fields& f) {
  f("id", id);
  f("money", money);
  f("rewardID", rewardID);
}

void SignData::Reflect(engine::Fields& f) {
  f("id", id);
  f("itemid", itemid);
  f("itemcount", itemcount);
}

void MailData::Reflect(engine::Fields& f) {
  f("id", id);
  f("titleLid", titleLid);
  f("writerLid", writerLid);
  f("infoLid", infoLid);
  f("type", type);
}

void HeadIconData::Reflect(engine::Fields& f) {
  f("id", id);
  f("icon", icon);
  f("partnerid", partnerid);
}

void TalkBurstData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("backLid", backLid);
  f("damge", damge);
}

void MaskWordData::Reflect(engine::Fields& f) {
  f("id", id);
  f("word", word);
}

void MallItemData::Reflect(engine::Fields& f) {
  f("id", id);
  f("icon", icon);
  f("name", name);
  f("des", des);
  f("price", price);
  f("abilityCount", abilityCount);
  f("hangupCount", hangupCount);
  f("buffItemCount", buffItemCount);
  f("iapFlag", iapFlag);
  f("buyCount", buyCount);
  f("preItemID", preItemID);
  f("level", level);
  f("needlevel", needlevel);
  f("needFloor", needFloor);
}

void DaySignAwardData::Reflect(engine::Fields& f) {
  f("id", id);
  f("rewardID", rewardID);
}

void NewGiftData::Reflect(engine::Fields& f) {
  f("id", id);
  f("level", level);
  f("rewardID", rewardID);
}

}  // namespace varnos
