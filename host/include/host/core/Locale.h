#pragma once

#include <cstdint>

/// Which group of scripts the application is set up for.
enum class LocaleKind : uint8_t { kRoman = 0, kJapanese = 1, kMiddleEastern = 3 };

/// The high byte of the feature-set code: which edition of the application is running.
enum class Product : uint8_t { kLayout = 0x01, kCopyEditor = 0x02, kServer = 0x04, kAll = 0xFF };

struct LocaleSetting {
    LocaleKind kind = LocaleKind::kJapanese;
    uint16_t featureSet = 0x0100;

    Product GetProduct() const { return static_cast<Product>(featureSet >> 8); }
    bool HasProduct(Product product) const { return GetProduct() == product || GetProduct() == Product::kAll; }
};

namespace WLocaleSetting {

LocaleSetting GetLocale();

}  // namespace WLocaleSetting
