/*
 * Reads and writes a store's product id as a dictionary with the keys "Id" and "Store", the store
 * by its enum name.
 */
#include "game/bank/products/Store.h"

#include "game/Engine.h"

StoreSpecificId::StoreSpecificId(const Value& dictionary)
    : id(dictionary["Id"].ToString()), store(ToEnum<Store>(dictionary["Store"].ToString()))
{
}

Value StoreSpecificId::Serialize() const
{
    return ValueDictionary{{"Id", id}, {"Store", EnumName(store)}};
}
