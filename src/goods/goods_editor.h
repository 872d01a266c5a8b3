#pragma once

#include "core/scheme_list.h"
#include "core/units.h"
#include "core/warehouses.h"
#include "data/keys.h"
#include "data/widths.h"
#include "suite/fields/ean_field.h"
#include "suite/fields/tax_fields.h"
#include "suite/registers/attachments.h"

namespace sp {

/// Creates, changes and clones a goods item or a service. Its `bNaOK` gets the row of `TOWAR` as stored.
class EdycjaTowarow : public OknoEdycji {
public:
    // Each opens the editor and returns at once; null when the item is gone.
    static std::shared_ptr<EdycjaTowarow> nowyTowar(std::string_view title = "Nowy towar");
    static std::shared_ptr<EdycjaTowarow> nowaUsluga(std::string_view title = "Nowa usługa");
    static std::shared_ptr<EdycjaTowarow> edytuj(const GoodsKey& goods,
                                                 std::string_view title = "Edycja danych towaru");
    /// A new item that starts as a copy of this one, without its stock.
    static std::shared_ptr<EdycjaTowarow> klonuj(const GoodsKey& source, std::string_view title = "Klonowanie towaru");

    /// What the form of a new item starts from.
    struct Start {
        bool service = false;
        std::optional<Row> cloned;
    };
    EdycjaTowarow(std::string_view title, Row goods, Start start);

    // What the form shows.
    GoodsKey key() const;
    std::string nazwa() const { return nazwa_.pobierzDana(); }
    std::string jm() const { return jednostka_.pobierzDana(); }
    std::string ean13() const { return ean_.pobierzDana(); }
    /// 0 for a user who may not see sale prices.
    Decimal cena() const { return ceny_[0].pobierzDana(); }

private:
    /// A figure that documents maintain. It is saved only while the user has its field open.
    struct StockFigure {
        Field<Decimal> field;
        PoleZlotowki input;
    };

    void TworzPola() override;
    void buildBasicPage(Panel& page);
    void buildPricePage(Panel& page);
    void buildDescriptionPage(Panel& page);
    void buildBottomStrip();
    void addSwitch(Panel& page, StockFigure& figure, Point at, std::string_view hint);

    void WypelnijPola(const Row& goods) override;
    void load(const Row& goods);

    bool towarWybrany() const { return typ_.pobierzDana(); }
    void ustalCzyTypEdytowalny();
    void zmienionoTyp();
    void zmianaSpichrzu();
    void ObliczCeneSprzedazy();
    void przelacz(StockFigure& figure);
    void przeliczCeneWazona();

    void numeracjaIndeksu();
    void kolejnyWolny();
    bool barcode(const std::string& code) override;
    void wybierzZdjecie();
    void usunZdjecie();

    bool PolaWypelnione() override;
    bool nameAccepted() const;
    bool barcodeAccepted() const;
    std::optional<Condition> IstniejeKluczSQL() override;
    bool SaZmiany() override;
    /// The row that the form was filled from, with what the form holds now, its key aside.
    Row edited() const;
    void ZapiszZmiany(Row& goods) override;
    Row store() override;
    /// The key that the item is stored under; the form's for a new one.
    GoodsKey storedKey() const;

    Start start_;
    bool keepsStock_ = false;
    bool showsPrices_ = false;
    bool postsBySchemes_ = false;
    bool lSaObroty_ = false;
    bool photoChanged_ = false;
    /// The key whose photo the form was filled from. A stored photo that could not be shown stays under it, unless
    /// the user removes the photo.
    GoodsKey photoKey_;
    /// The barcode as loaded, which is not questioned again.
    std::string cEAN_;

    PoleSpichrzu spichrz_;
    PoleTekstowe indeks_{width::index};
    PoleTekstowe symbol_{width::classification};
    PoleEan13 ean_;
    PoleZOpisem nazwa_{width::goodsName};
    GrupaZakladek zakladki_;

    PoleJednostkiMiary jednostka_;
    PoleWyboru<bool> typ_{{{"Towar", true}, {"Usługa", false}}};
    PoleStawkiVat stawka_;
    PoleSchematuKsiegowania schemat_;
    StockFigure stan_;
    StockFigure rezerwa_;
    PoleZlotowki minimum_;
    PoleZlotowki okres_{{.digits = 5, .decimals = 0, .unit = "dni"}};
    PoleZlotowki waga_{{.digits = 10, .decimals = 3, .unit = "kg"}};

    PoleZlotowki ceny_[4];
    StockFigure cenaWazona_;
    PrzyciskZIkona przeliczCeneWazona_{{.icon = Icon::Calculate}};
    PoleZlotowki cenaZakupu_;
    PoleZlotowki narzut_{{.digits = 3, .decimals = 2, .unit = "%"}};

    PoleOpisu opis_;
    ImageView zdjecie_;
    OknoZZalacznikami zalaczniki_;
};

}  // namespace sp
