#pragma once

// Components that a host may supply. Ours supplies none.

#include "data/keys.h"

namespace sp {

/// Writes the tax office's JPK files.
class Jpk {
public:
    virtual ~Jpk() = default;
    /// Starts a file of this kind: "JPK_FA".
    virtual void nowy(std::string_view kind) = 0;
};

/// An order from an internet shop. Its prices are gross.
struct ZamowienieInternetowe {
    struct Address {
        std::string cCompany;
        std::string cLastName;
        std::string cFirstName;
        std::string cStreet;
        std::string cPostcode;
        std::string cCity;
        std::string cTaxIdentificationNumber;
        std::string cPhone;
    };
    struct Product {
        std::string cName;
        /// A percentage, perhaps with its sign; may be empty.
        std::string cTax;
        Decimal nQuantity;
        Decimal nPrice;
        Decimal nDiscount;
    };

    int nOrderId = 0;
    Address oBillingAddress;
    std::string cEmail;
    std::string cNotes;
    std::vector<Product> aProducts;
};

/// Matches a shop's orders to the firm's registers.
class ECommerceZamowienie {
public:
    virtual ~ECommerceZamowienie() = default;
    /// The customer's short name.
    virtual std::string kontrahent(const ZamowienieInternetowe& order) = 0;
    virtual std::optional<GoodsKey> znajdzTowar(const ZamowienieInternetowe::Product& product) = 0;
};

/// Each throws `Failure`, naming the component, while none is supplied.
Jpk& jpk();
ECommerceZamowienie& eCommerceZamowienie();

/// Supplies a component for as long as it lives.
class [[nodiscard]] SuppliedExtension {
public:
    explicit SuppliedExtension(Jpk& component);
    explicit SuppliedExtension(ECommerceZamowienie& component);
    SuppliedExtension(const SuppliedExtension&) = delete;
    ~SuppliedExtension();

private:
    std::function<void()> withdraw_;
};

}  // namespace sp
