// The reference rows: the country list and the filing deadlines.
#include "ReferenceFills.h"

namespace {

struct CountryEntry {
    const char* code;
    const char* name;
};

const CountryEntry kCountries[] = {
    {"AF", "AFGHANISTAN"}, // 001
    {"AL", "ALBANIA"}, // 002
    {"DZ", "ALGERIA"}, // 003
    {"AS", "AMERICAN SAMOA"}, // 004
    {"AD", "ANDORRA"}, // 005
    {"AO", "ANGOLA"}, // 006
    {"AI", "ANGUILLA"}, // 007
    {"AQ", "ANTARCTICA"}, // 008
    {"AG", "ANTIGUA AND BARBUDA"}, // 009
    {"AR", "ARGENTINA"}, // 010
    {"AM", "ARMENIA"}, // 011
    {"AW", "ARUBA"}, // 012
    {"AU", "AUSTRALIA"}, // 013
    {"AT", "AUSTRIA"}, // 014
    {"AZ", "AZERBAIJAN"}, // 015
    {"BS", "BAHAMAS"}, // 016
    {"BH", "BAHRAIN"}, // 017
    {"BD", "BANGLADESH"}, // 018
    {"BB", "BARBADOS"}, // 019
    {"BY", "BELARUS"}, // 020
    {"BE", "BELGIUM"}, // 021
    {"BZ", "BELIZE"}, // 022
    {"BJ", "BENIN"}, // 023
    {"BM", "BERMUDA"}, // 024
    {"BT", "BHUTAN"}, // 025
    {"BO", "BOLIVIA"}, // 026
    {"BA", "BOSNIA AND HERZEGOWINA"}, // 027
    {"BW", "BOTSWANA"}, // 028
    {"BV", "BOUVET ISLAND"}, // 029
    {"BR", "BRAZIL"}, // 030
    {"IO", "BRITISH INDIAN OCEAN TERRITORY"}, // 031
    {"BN", "BRUNEI DARUSSALAM"}, // 032
    {"BG", "BULGARIA"}, // 033
    {"BF", "BURKINA FASO"}, // 034
    {"BI", "BURUNDI"}, // 035
    {"KH", "CAMBODIA"}, // 036
    {"CM", "CAMEROON"}, // 037
    {"CA", "CANADA"}, // 038
    {"CV", "CAPE VERDE"}, // 039
    {"KY", "CAYMAN ISLANDS"}, // 040
    {"CF", "CENTRAL AFRICAN REPUBLIC"}, // 041
    {"TD", "CHAD"}, // 042
    {"CL", "CHILE"}, // 043
    {"CN", "CHINA"}, // 044
    {"CX", "CHRISTMAS ISLAND"}, // 045
    {"CC", "COCOS (KEELING) ISLANDS"}, // 046
    {"CO", "COLOMBIA"}, // 047
    {"KM", "COMOROS"}, // 048
    {"CG", "CONGO"}, // 049
    {"CD", "CONGO, THE DRC"}, // 050
    {"CK", "COOK ISLANDS"}, // 051
    {"CR", "COSTA RICA"}, // 052
    {"CI", "COTE DIVOIRE"}, // 053
    {"HR", "CROATIA"}, // 054
    {"CU", "CUBA"}, // 055
    {"CY", "CYPRUS"}, // 056
    {"CZ", "CZECH REPUBLIC"}, // 057
    {"DK", "DENMARK"}, // 058
    {"DJ", "DJIBOUTI"}, // 059
    {"DM", "DOMINICA"}, // 060
    {"DO", "DOMINICAN REPUBLIC"}, // 061
    {"TP", "EAST TIMOR"}, // 062
    {"EC", "ECUADOR"}, // 063
    {"EG", "EGYPT"}, // 064
    {"SV", "EL SALVADOR"}, // 065
    {"GQ", "EQUATORIAL GUINEA"}, // 066
    {"ER", "ERITREA"}, // 067
    {"EE", "ESTONIA"}, // 068
    {"ET", "ETHIOPIA"}, // 069
    {"FK", "FALKLAND ISLANDS (MALVINAS)"}, // 070
    {"FO", "FAROE ISLANDS"}, // 071
    {"FJ", "FIJI"}, // 072
    {"FI", "FINLAND"}, // 073
    {"FR", "FRANCE"}, // 074
    {"FX", "FRANCE, METROPOLITAN"}, // 075
    {"GF", "FRENCH GUIANA"}, // 076
    {"PF", "FRENCH POLYNESIA"}, // 077
    {"TF", "FRENCH SOUTHERN TERRITORIES"}, // 078
    {"GA", "GABON"}, // 079
    {"GM", "GAMBIA"}, // 080
    {"GE", "GEORGIA"}, // 081
    {"DE", "GERMANY"}, // 082
    {"GH", "GHANA"}, // 083
    {"GI", "GIBRALTAR"}, // 084
    {"GR", "GREECE"}, // 085
    {"GL", "GREENLAND"}, // 086
    {"GD", "GRENADA"}, // 087
    {"GP", "GUADELOUPE"}, // 088
    {"GU", "GUAM"}, // 089
    {"GT", "GUATEMALA"}, // 090
    {"GN", "GUINEA"}, // 091
    {"GW", "GUINEA-BISSAU"}, // 092
    {"GY", "GUYANA"}, // 093
    {"HT", "HAITI"}, // 094
    {"HM", "HEARD AND MC DONALD ISLANDS"}, // 095
    {"VA", "HOLY SEE (VATICAN CITY STATE)"}, // 096
    {"HN", "HONDURAS"}, // 097
    {"HK", "HONG KONG"}, // 098
    {"HU", "HUNGARY"}, // 099
    {"IS", "ICELAND"}, // 100
    {"IN", "INDIA"}, // 101
    {"ID", "INDONESIA"}, // 102
    {"IR", "IRAN (ISLAMIC REPUBLIC OF)"}, // 103
    {"IQ", "IRAQ"}, // 104
    {"IE", "IRELAND"}, // 105
    {"IL", "ISRAEL"}, // 106
    {"IT", "ITALY"}, // 107
    {"JM", "JAMAICA"}, // 108
    {"JP", "JAPAN"}, // 109
    {"JO", "JORDAN"}, // 110
    {"KZ", "KAZAKHSTAN"}, // 111
    {"KE", "KENYA"}, // 112
    {"KI", "KIRIBATI"}, // 113
    {"KP", "KOREA, D.P.R.O."}, // 114
    {"KR", "KOREA, REPUBLIC OF"}, // 115
    {"KW", "KUWAIT"}, // 116
    {"KG", "KYRGYZSTAN"}, // 117
    {"LA", "LAOS"}, // 118
    {"LV", "LATVIA"}, // 119
    {"LB", "LEBANON"}, // 120
    {"LS", "LESOTHO"}, // 121
    {"LR", "LIBERIA"}, // 122
    {"LY", "LIBYAN ARAB JAMAHIRIYA"}, // 123
    {"LI", "LIECHTENSTEIN"}, // 124
    {"LT", "LITHUANIA"}, // 125
    {"LU", "LUXEMBOURG"}, // 126
    {"MO", "MACAU"}, // 127
    {"MK", "MACEDONIA"}, // 128
    {"MG", "MADAGASCAR"}, // 129
    {"MW", "MALAWI"}, // 130
    {"MY", "MALAYSIA"}, // 131
    {"MV", "MALDIVES"}, // 132
    {"ML", "MALI"}, // 133
    {"MT", "MALTA"}, // 134
    {"MH", "MARSHALL ISLANDS"}, // 135
    {"MQ", "MARTINIQUE"}, // 136
    {"MR", "MAURITANIA"}, // 137
    {"MU", "MAURITIUS"}, // 138
    {"YT", "MAYOTTE"}, // 139
    {"MX", "MEXICO"}, // 140
    {"FM", "MICRONESIA, FEDERATED STATES OF"}, // 141
    {"MD", "MOLDOVA, REPUBLIC OF"}, // 142
    {"MC", "MONACO"}, // 143
    {"MN", "MONGOLIA"}, // 144
    {"ME", "MONTENEGRO"}, // 145
    {"MS", "MONTSERRAT"}, // 146
    {"MA", "MOROCCO"}, // 147
    {"MZ", "MOZAMBIQUE"}, // 148
    {"MM", "MYANMAR (Burma)"}, // 149
    {"NA", "NAMIBIA"}, // 150
    {"NR", "NAURU"}, // 151
    {"NP", "NEPAL"}, // 152
    {"NL", "NETHERLANDS"}, // 153
    {"AN", "NETHERLANDS ANTILLES"}, // 154
    {"NC", "NEW CALEDONIA"}, // 155
    {"NZ", "NEW ZEALAND"}, // 156
    {"NI", "NICARAGUA"}, // 157
    {"NE", "NIGER"}, // 158
    {"NG", "NIGERIA"}, // 159
    {"NU", "NIUE"}, // 160
    {"NF", "NORFOLK ISLAND"}, // 161
    {"MP", "NORTHERN MARIANA ISLANDS"}, // 162
    {"NO", "NORWAY"}, // 163
    {"OM", "OMAN"}, // 164
    {"PK", "PAKISTAN"}, // 165
    {"PW", "PALAU"}, // 166
    {"PA", "PANAMA"}, // 167
    {"PG", "PAPUA NEW GUINEA"}, // 168
    {"PY", "PARAGUAY"}, // 169
    {"PE", "PERU"}, // 170
    {"PH", "PHILIPPINES"}, // 171
    {"PN", "PITCAIRN"}, // 172
    {"PL", "POLAND"}, // 173
    {"PT", "PORTUGAL"}, // 174
    {"PR", "PUERTO RICO"}, // 175
    {"QA", "QATAR"}, // 176
    {"RE", "REUNION"}, // 177
    {"RO", "ROMANIA"}, // 178
    {"RU", "RUSSIAN FEDERATION"}, // 179
    {"RW", "RWANDA"}, // 180
    {"KN", "SAINT KITTS AND NEVIS"}, // 181
    {"LC", "SAINT LUCIA"}, // 182
    {"VC", "SAINT VINCENT AND THE GRENADINES"}, // 183
    {"WS", "SAMOA"}, // 184
    {"SM", "SAN MARINO"}, // 185
    {"ST", "SAO TOME AND PRINCIPE"}, // 186
    {"SA", "SAUDI ARABIA"}, // 187
    {"SN", "SENEGAL"}, // 188
    {"RS", "SERBIA"}, // 189
    {"SC", "SEYCHELLES"}, // 190
    {"SL", "SIERRA LEONE"}, // 191
    {"SG", "SINGAPORE"}, // 192
    {"SK", "SLOVAKIA (Slovak Republic)"}, // 193
    {"SI", "SLOVENIA"}, // 194
    {"SB", "SOLOMON ISLANDS"}, // 195
    {"SO", "SOMALIA"}, // 196
    {"ZA", "SOUTH AFRICA"}, // 197
    {"SS", "SOUTH SUDAN"}, // 198
    {"GS", "SOUTH GEORGIA AND SOUTH S.S."}, // 199
    {"ES", "SPAIN"}, // 200
    {"LK", "SRI LANKA"}, // 201
    {"SH", "ST. HELENA"}, // 202
    {"PM", "ST. PIERRE AND MIQUELON"}, // 203
    {"SD", "SUDAN"}, // 204
    {"SR", "SURINAME"}, // 205
    {"SJ", "SVALBARD AND JAN MAYEN ISLANDS"}, // 206
    {"SZ", "SWAZILAND"}, // 207
    {"SE", "SWEDEN"}, // 208
    {"CH", "SWITZERLAND"}, // 209
    {"SY", "SYRIAN ARAB REPUBLIC"}, // 210
    {"TW", "TAIWAN, PROVINCE OF CHINA"}, // 211
    {"TJ", "TAJIKISTAN"}, // 212
    {"TZ", "TANZANIA, UNITED REPUBLIC OF"}, // 213
    {"TH", "THAILAND"}, // 214
    {"TG", "TOGO"}, // 215
    {"TK", "TOKELAU"}, // 216
    {"TO", "TONGA"}, // 217
    {"TT", "TRINIDAD AND TOBAGO"}, // 218
    {"TN", "TUNISIA"}, // 219
    {"TR", "TURKEY"}, // 220
    {"TM", "TURKMENISTAN"}, // 221
    {"TC", "TURKS AND CAICOS ISLANDS"}, // 222
    {"TV", "TUVALU"}, // 223
    {"UG", "UGANDA"}, // 224
    {"UA", "UKRAINE"}, // 225
    {"AE", "UNITED ARAB EMIRATES"}, // 226
    {"GB", "UNITED KINGDOM"}, // 227
    {"US", "UNITED STATES"}, // 228
    {"UM", "U.S. MINOR ISLANDS"}, // 229
    {"UY", "URUGUAY"}, // 230
    {"UZ", "UZBEKISTAN"}, // 231
    {"VU", "VANUATU"}, // 232
    {"VE", "VENEZUELA"}, // 233
    {"VN", "VIET NAM"}, // 234
    {"VG", "VIRGIN ISLANDS (BRITISH)"}, // 235
    {"VI", "VIRGIN ISLANDS (U.S.)"}, // 236
    {"WF", "WALLIS AND FUTUNA ISLANDS"}, // 237
    {"EH", "WESTERN SAHARA"}, // 238
    {"YE", "YEMEN"}, // 239
    {"ZM", "ZAMBIA"}, // 240
    {"ZW", "ZIMBABWE"}, // 241
};

struct DeadlineEntry {
    int id;
    const char* formType;
    const char* recipientCopy;
    const char* paperFiling;
    const char* electronicFiling;
    const char* softwareVersion;
};

const DeadlineEntry kDeadlines[] = {
    {1, "1094-B", "January 31", "February 29", "March 31", "Tallyform"},
    {2, "1094-C", "January 31", "February 29", "March 31", "Tallyform"},
    {3, "1095-B", "March 31", "May 31", "June 30", "Tallyform"},
    {4, "1095-C", "March 31", "May 31", "June 30", "Tallyform"},
    {5, "1096", "N/A", "February 29", "March 31", "Both"},
    {6, "1098", "January 31", "February 29", "March 31", "Both"},
    {7, "1098-E", "January 31", "February 29", "March 31", "Tallyform"},
    {8, "1098-T", "January 31", "February 29", "March 31", "Both"},
    {9, "1099-A", "January 31", "February 29", "March 31", "Tallyform"},
    {10, "1099-B", "January 31*", "February 29", "March 31", "Both"},
    {11, "1099-C", "January 31", "February 29", "March 31", "Both"},
    {12, "1099-CAP", "January 31", "February 29", "March 31", "Tallyform"},
    {13, "1099-DIV", "January 31", "February 29", "March 31", "Both"},
    {14, "1099-G", "January 31", "February 29", "March 31", "Tallyform"},
    {15, "1099-INT", "January 31", "February 29", "March 31", "Both"},
    {16, "1099-LTC", "January 31", "February 29", "March 31", "Tallyform"},
    {17, "1099-MISC", "January 31*", "February 29", "March 31", "Both"},
    {18, "1099-OID", "January 31", "February 29", "March 31", "Tallyform"},
    {19, "1099-PATR", "January 31", "February 29", "March 31", "Tallyform"},
    {20, "1099-Q", "January 31", "February 29", "March 31", "Tallyform"},
    {21, "1099-R", "January 31", "February 29", "March 31", "Both"},
    {22, "1099-S", "January 31*", "February 29", "March 31", "Both"},
    {23, "1099-SA", "January 31", "February 29", "March 31", "Tallyform"},
    {24, "3921", "January 31", "February 29", "March 31", "Tallyform"},
    {25, "3922", "January 31", "February 29", "March 31", "Tallyform"},
    {26, "5498", "January 31**", "May 31", "May 31", "Tallyform"},
    {27, "5498-ESA", "May 2", "May 31", "May 31", "Tallyform"},
    {28, "5498-SA", "January 31**", "May 31", "May 31", "Tallyform"},
    {29, "W-2", "January 31", "February 29", "March 31", "Both"},
    {30, "W-2G", "January 31", "February 29", "March 31", "Tallyform"},
    {31, "W-3", "N/A", "February 29", "March 31", "Both"},
};

} // namespace

const QList<SsaCountry>& SsaCountries()
{
    static const QList<SsaCountry> countries = [] {
        QList<SsaCountry> list;
        for (const CountryEntry& entry : kCountries)
            list.append({QString::fromLatin1(entry.code), QString::fromLatin1(entry.name)});
        return list;
    }();
    return countries;
}

const QList<FilingDeadline>& FilingDeadlineRows()
{
    static const QList<FilingDeadline> rows = [] {
        QList<FilingDeadline> list;
        for (const DeadlineEntry& entry : kDeadlines)
            list.append({entry.id, QString::fromLatin1(entry.formType), QString::fromLatin1(entry.recipientCopy),
                         QString::fromLatin1(entry.paperFiling), QString::fromLatin1(entry.electronicFiling),
                         QString::fromLatin1(entry.softwareVersion)});
        return list;
    }();
    return rows;
}
