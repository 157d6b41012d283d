<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Strings</name>
    <message>
        <source>From:</source>
        <extracomment>string 3</extracomment>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>string 4</extracomment>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>string 31</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>(Unlimited)</source>
        <extracomment>string 100</extracomment>
        <translation>(Unbegrenzt)</translation>
    </message>
    <message>
        <source>Velmora Standard</source>
        <extracomment>string 128</extracomment>
        <translation>Velmora Standard</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>string 40009</extracomment>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>string 40090</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>string 59280</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>string 59281</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>string 59282</extracomment>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Unit</source>
        <extracomment>string 59283</extracomment>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <extracomment>string 59290</extracomment>
        <translation>%1 Einheit</translation>
    </message>
    <message>
        <source>%1 results</source>
        <extracomment>string 59291</extracomment>
        <translation>%1 Ergebnisse</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>string 59292</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>string 59293</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>string 59294</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. The file there stays as it was.</source>
        <extracomment>string 3543</extracomment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2. Die Datei dort bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>%1, line %2: a key more than %3 levels deep is left out of the settings.</source>
        <extracomment>string 3544</extracomment>
        <translation>%1, Zeile %2: Ein Schlüssel mit mehr als %3 Ebenen wird in den Einstellungen ausgelassen.</translation>
    </message>
    <message>
        <source>Copy </source>
        <extracomment>string 10</extracomment>
        <translation>Kopieren: </translation>
    </message>
    <message>
        <source>The currency exchange rate file does not exist. Please download the latest version from </source>
        <extracomment>string 21</extracomment>
        <translation>Die Datei mit den Wechselkursen fehlt. Die neueste Fassung erhalten Sie unter </translation>
    </message>
    <message>
        <source>Download is about to begin. Please make sure an Internet connection is connected and ready.</source>
        <extracomment>string 22</extracomment>
        <translation>Der Download beginnt gleich. Bitte stellen Sie sicher, dass eine Internetverbindung besteht.</translation>
    </message>
    <message>
        <source>Rate File has been successfully downloaded.</source>
        <extracomment>string 23</extracomment>
        <translation>Die Kursdatei wurde heruntergeladen.</translation>
    </message>
    <message>
        <source>Rate File download has failed!</source>
        <extracomment>string 24</extracomment>
        <translation>Der Download der Kursdatei ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Unable to load the rate file. Please install the latest version of Velmora Standard.</source>
        <extracomment>string 26</extracomment>
        <translation>Die Kursdatei kann nicht geladen werden. Bitte installieren Sie die neueste Version von Velmora Standard.</translation>
    </message>
    <message>
        <source>The rate file that came with the program</source>
        <extracomment>string 290</extracomment>
        <translation>Die mit dem Programm gelieferte Kursdatei</translation>
    </message>
    <message>
        <source>The rate file in your documents folder</source>
        <extracomment>string 291</extracomment>
        <translation>Die Kursdatei in Ihrem Dokumentenordner</translation>
    </message>
    <message>
        <source>Downloaded from </source>
        <extracomment>string 292</extracomment>
        <translation>Heruntergeladen von </translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>string 293</extracomment>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>no rate</source>
        <extracomment>string 3545</extracomment>
        <translation>kein Kurs</translation>
    </message>
    <message>
        <source>%1, rate %2, %3</source>
        <extracomment>string 3547</extracomment>
        <translation>%1, Kurs %2, %3</translation>
    </message>
    <message>
        <source>Invalid value.</source>
        <extracomment>string 12</extracomment>
        <translation>Ungültiger Wert.</translation>
    </message>
    <message>
        <source>Total to pay: %.02f
</source>
        <extracomment>string 15</extracomment>
        <translation>Gesamtbetrag: %.02f
</translation>
    </message>
    <message>
        <source>Tip amount: %.02f
</source>
        <extracomment>string 16</extracomment>
        <translation>Trinkgeld: %.02f
</translation>
    </message>
    <message>
        <source>Total per person: %.02f</source>
        <extracomment>string 17</extracomment>
        <translation>Pro Person: %.02f</translation>
    </message>
    <message>
        <source>Windchill: %s</source>
        <extracomment>string 18</extracomment>
        <translation>Gefühlte Temperatur: %s</translation>
    </message>
    <message>
        <source>Circumference</source>
        <extracomment>string 200</extracomment>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Area</source>
        <extracomment>string 201</extracomment>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Arc Length</source>
        <extracomment>string 202</extracomment>
        <translation>Bogenlänge</translation>
    </message>
    <message>
        <source>Degree/Radian Conversion</source>
        <extracomment>string 203</extracomment>
        <translation>Grad/Bogenmaß umrechnen</translation>
    </message>
    <message>
        <source>sin (x)</source>
        <extracomment>string 204</extracomment>
        <translation>sin (x)</translation>
    </message>
    <message>
        <source>cos (x)</source>
        <extracomment>string 205</extracomment>
        <translation>cos (x)</translation>
    </message>
    <message>
        <source>tan (x)</source>
        <extracomment>string 206</extracomment>
        <translation>tan (x)</translation>
    </message>
    <message>
        <source>cosec (x)</source>
        <extracomment>string 207</extracomment>
        <translation>cosec (x)</translation>
    </message>
    <message>
        <source>sec (x)</source>
        <extracomment>string 208</extracomment>
        <translation>sec (x)</translation>
    </message>
    <message>
        <source>cot (x)</source>
        <extracomment>string 209</extracomment>
        <translation>cot (x)</translation>
    </message>
    <message>
        <source>Cylinder Volume</source>
        <extracomment>string 210</extracomment>
        <translation>Zylindervolumen</translation>
    </message>
    <message>
        <source>Cylinder Surface Area</source>
        <extracomment>string 211</extracomment>
        <translation>Zylinderoberfläche</translation>
    </message>
    <message>
        <source>Cone Volume</source>
        <extracomment>string 212</extracomment>
        <translation>Kegelvolumen</translation>
    </message>
    <message>
        <source>Sphere Volume</source>
        <extracomment>string 213</extracomment>
        <translation>Kugelvolumen</translation>
    </message>
    <message>
        <source>Sphere Surface Area</source>
        <extracomment>string 214</extracomment>
        <translation>Kugeloberfläche</translation>
    </message>
    <message>
        <source>Degree</source>
        <extracomment>string 220</extracomment>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radian</source>
        <extracomment>string 221</extracomment>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Volts using Watts and Ohms</source>
        <extracomment>string 250</extracomment>
        <translation>Volt aus Watt und Ohm</translation>
    </message>
    <message>
        <source>Volts using Watts and Amperes</source>
        <extracomment>string 251</extracomment>
        <translation>Volt aus Watt und Ampere</translation>
    </message>
    <message>
        <source>Volts using Amperes and Ohms</source>
        <extracomment>string 252</extracomment>
        <translation>Volt aus Ampere und Ohm</translation>
    </message>
    <message>
        <source>Ohms using Volts and Amperes</source>
        <extracomment>string 253</extracomment>
        <translation>Ohm aus Volt und Ampere</translation>
    </message>
    <message>
        <source>Ohms using Volts and Watts</source>
        <extracomment>string 254</extracomment>
        <translation>Ohm aus Volt und Watt</translation>
    </message>
    <message>
        <source>Ohms using Watts and Amperes</source>
        <extracomment>string 255</extracomment>
        <translation>Ohm aus Watt und Ampere</translation>
    </message>
    <message>
        <source>Amperes using Volts and Ohms</source>
        <extracomment>string 256</extracomment>
        <translation>Ampere aus Volt und Ohm</translation>
    </message>
    <message>
        <source>Amperes using Watts and Volts</source>
        <extracomment>string 257</extracomment>
        <translation>Ampere aus Watt und Volt</translation>
    </message>
    <message>
        <source>Amperes using Watts and Ohms</source>
        <extracomment>string 258</extracomment>
        <translation>Ampere aus Watt und Ohm</translation>
    </message>
    <message>
        <source>Watts using Volts and Amperes</source>
        <extracomment>string 259</extracomment>
        <translation>Watt aus Volt und Ampere</translation>
    </message>
    <message>
        <source>Watts using Amperes and Ohms</source>
        <extracomment>string 260</extracomment>
        <translation>Watt aus Ampere und Ohm</translation>
    </message>
    <message>
        <source>Watts using Volts and Ohms</source>
        <extracomment>string 261</extracomment>
        <translation>Watt aus Volt und Ohm</translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <extracomment>string 300</extracomment>
        <translation>Rechteckfläche</translation>
    </message>
    <message>
        <source>Rectangle Perimeter</source>
        <extracomment>string 301</extracomment>
        <translation>Rechteckumfang</translation>
    </message>
    <message>
        <source>Rectangular Prism Volume</source>
        <extracomment>string 302</extracomment>
        <translation>Quadervolumen</translation>
    </message>
    <message>
        <source>Rectangular Prism Surface Area</source>
        <extracomment>string 303</extracomment>
        <translation>Quaderoberfläche</translation>
    </message>
    <message>
        <source>Triangle Area</source>
        <extracomment>string 304</extracomment>
        <translation>Dreiecksfläche</translation>
    </message>
    <message>
        <source>Pyramid Volume (Rectangular Base)</source>
        <extracomment>string 305</extracomment>
        <translation>Pyramidenvolumen (Rechteckbasis)</translation>
    </message>
    <message>
        <source>Metric</source>
        <extracomment>string 372</extracomment>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <extracomment>string 373</extracomment>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Starvation</source>
        <extracomment>string 380</extracomment>
        <translation>Unterernährung</translation>
    </message>
    <message>
        <source>Anoretic</source>
        <extracomment>string 381</extracomment>
        <translation>Magersucht</translation>
    </message>
    <message>
        <source>Underweight</source>
        <extracomment>string 382</extracomment>
        <translation>Untergewicht</translation>
    </message>
    <message>
        <source>Ideal</source>
        <extracomment>string 383</extracomment>
        <translation>Idealgewicht</translation>
    </message>
    <message>
        <source>Overweight</source>
        <extracomment>string 384</extracomment>
        <translation>Übergewicht</translation>
    </message>
    <message>
        <source>Obese</source>
        <extracomment>string 385</extracomment>
        <translation>Adipositas</translation>
    </message>
    <message>
        <source>Morbidly obese</source>
        <extracomment>string 386</extracomment>
        <translation>Schwere Adipositas</translation>
    </message>
    <message>
        <source>Result: </source>
        <extracomment>string 3500</extracomment>
        <translation>Ergebnis: </translation>
    </message>
    <message>
        <source>Volt: %s</source>
        <extracomment>string 3501</extracomment>
        <translation>Volt: %s</translation>
    </message>
    <message>
        <source>Ohm: %s</source>
        <extracomment>string 3502</extracomment>
        <translation>Ohm: %s</translation>
    </message>
    <message>
        <source>Amphere: %s</source>
        <extracomment>string 3503</extracomment>
        <translation>Ampere: %s</translation>
    </message>
    <message>
        <source>Watt: %s</source>
        <extracomment>string 3504</extracomment>
        <translation>Watt: %s</translation>
    </message>
    <message>
        <source>BMI: </source>
        <extracomment>string 3505</extracomment>
        <translation>BMI: </translation>
    </message>
    <message>
        <source>The number is too large.</source>
        <extracomment>string 20</extracomment>
        <translation>Die Zahl ist zu groß.</translation>
    </message>
    <message>
        <source>Decimal</source>
        <extracomment>string 3100</extracomment>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Degree/Minute/Second</source>
        <extracomment>string 3101</extracomment>
        <translation>Grad/Minute/Sekunde</translation>
    </message>
    <message>
        <source>Product </source>
        <extracomment>string 3520</extracomment>
        <translation>Produkt </translation>
    </message>
    <message>
        <source> for </source>
        <extracomment>string 3521</extracomment>
        <translation> für </translation>
    </message>
    <message>
        <source>International dialing codes</source>
        <extracomment>string 3000</extracomment>
        <translation>Internationale Vorwahlen</translation>
    </message>
    <message>
        <source>City area codes</source>
        <extracomment>string 3001</extracomment>
        <translation>Ortsvorwahlen</translation>
    </message>
    <message>
        <source>Worldwide emergency numbers</source>
        <extracomment>string 3002</extracomment>
        <translation>Notrufnummern weltweit</translation>
    </message>
    <message>
        <source>Country/Region codes</source>
        <extracomment>string 3003</extracomment>
        <translation>Länder- und Regionscodes</translation>
    </message>
    <message>
        <source>Sales tax/VAT rates</source>
        <extracomment>string 3004</extracomment>
        <translation>Umsatzsteuersätze</translation>
    </message>
    <message>
        <source>Clothing care labels</source>
        <extracomment>string 3005</extracomment>
        <translation>Textilpflegesymbole</translation>
    </message>
    <message>
        <source>Names of large numbers</source>
        <extracomment>string 3006</extracomment>
        <translation>Namen großer Zahlen</translation>
    </message>
    <message>
        <source>Digital display standards</source>
        <extracomment>string 3007</extracomment>
        <translation>Digitale Bildformate</translation>
    </message>
    <message>
        <source>TV system and DVD regions</source>
        <extracomment>string 3008</extracomment>
        <translation>Fernsehnormen und DVD-Regionen</translation>
    </message>
    <message>
        <source>World voltages and sockets</source>
        <extracomment>string 3009</extracomment>
        <translation>Netzspannungen und Steckdosen</translation>
    </message>
    <message>
        <source>American wire Gauge sizes</source>
        <extracomment>string 3010</extracomment>
        <translation>Amerikanische Drahtstärken (AWG)</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <extracomment>string 3011</extracomment>
        <translation>Kleidergrößen</translation>
    </message>
    <message>
        <source>Cooking units</source>
        <extracomment>string 3012</extracomment>
        <translation>Küchenmaße</translation>
    </message>
    <message>
        <source>Cannot find area code %d.</source>
        <extracomment>string 14</extracomment>
        <translation>Vorwahl %d nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot find IDD code %d.</source>
        <extracomment>string 25</extracomment>
        <translation>Internationale Vorwahl %d nicht gefunden.</translation>
    </message>
    <message>
        <source>Emergency numbers are for reference only and are subject to changes without notice. Please contact local authority for the most current numbers.</source>
        <extracomment>string 27</extracomment>
        <translation>Die Notrufnummern dienen nur zur Orientierung und können sich ohne Ankündigung ändern. Die aktuellen Nummern erfahren Sie bei den örtlichen Behörden.</translation>
    </message>
    <message>
        <source>Women Dress Sizes</source>
        <extracomment>string 110</extracomment>
        <translation>Damenkleider</translation>
    </message>
    <message>
        <source>Women Shoe Sizes</source>
        <extracomment>string 111</extracomment>
        <translation>Damenschuhe</translation>
    </message>
    <message>
        <source>Women Hosiery Sizes</source>
        <extracomment>string 112</extracomment>
        <translation>Damenstrumpfwaren</translation>
    </message>
    <message>
        <source>Men Shirt Sizes</source>
        <extracomment>string 113</extracomment>
        <translation>Herrenhemden</translation>
    </message>
    <message>
        <source>Men Shoe Sizes</source>
        <extracomment>string 114</extracomment>
        <translation>Herrenschuhe</translation>
    </message>
    <message>
        <source>Girl Shoe Sizes</source>
        <extracomment>string 115</extracomment>
        <translation>Mädchenschuhe</translation>
    </message>
    <message>
        <source>Boy Shoe Sizes</source>
        <extracomment>string 116</extracomment>
        <translation>Jungenschuhe</translation>
    </message>
    <message>
        <source>Children Clothing Sizes</source>
        <extracomment>string 117</extracomment>
        <translation>Kinderkleidung</translation>
    </message>
    <message>
        <source>Infant Clothing Sizes</source>
        <extracomment>string 118</extracomment>
        <translation>Babykleidung</translation>
    </message>
    <message>
        <source>Women Bra Sizes</source>
        <extracomment>string 119</extracomment>
        <translation>BH-Größen</translation>
    </message>
    <message>
        <source>Men Suit/Coat Sizes</source>
        <extracomment>string 120</extracomment>
        <translation>Herrenanzüge und -mäntel</translation>
    </message>
    <message>
        <source>Canada</source>
        <extracomment>string 280</extracomment>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>USA</source>
        <extracomment>string 281</extracomment>
        <translation>USA</translation>
    </message>
    <message>
        <source>Europe</source>
        <extracomment>string 282</extracomment>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Last Update: Apr 1, 2025</source>
        <extracomment>string 285</extracomment>
        <translation>Stand: 1. April 2025</translation>
    </message>
    <message>
        <source>Last Update: Jan 1, 2025</source>
        <extracomment>string 286</extracomment>
        <translation>Stand: 1. Januar 2025</translation>
    </message>
    <message>
        <source>Last Update: Aug 1, 2025</source>
        <extracomment>string 287</extracomment>
        <translation>Stand: 1. August 2025</translation>
    </message>
    <message>
        <source>Metric Measures</source>
        <extracomment>string 350</extracomment>
        <translation>Metrische Maße</translation>
    </message>
    <message>
        <source>Fluid Measures (US)</source>
        <extracomment>string 351</extracomment>
        <translation>Flüssigkeitsmaße (USA)</translation>
    </message>
    <message>
        <source>Dry Measures (US)</source>
        <extracomment>string 352</extracomment>
        <translation>Trockenmaße (USA)</translation>
    </message>
    <message>
        <source>Oven Temperatures</source>
        <extracomment>string 353</extracomment>
        <translation>Backofentemperaturen</translation>
    </message>
    <message>
        <source>TV Systems</source>
        <extracomment>string 360</extracomment>
        <translation>Fernsehnormen</translation>
    </message>
    <message>
        <source>DVD Region Codes</source>
        <extracomment>string 361</extracomment>
        <translation>DVD-Regionalcodes</translation>
    </message>
    <message>
        <source>(All Labels)</source>
        <extracomment>string 11</extracomment>
        <translation>(Alle Symbole)</translation>
    </message>
    <message>
        <source>World Voltage &amp; Socket Reference</source>
        <extracomment>string 370</extracomment>
        <translation>Netzspannung und Steckdosen nach Land</translation>
    </message>
    <message>
        <source>Socket Reference</source>
        <extracomment>string 371</extracomment>
        <translation>Steckdosentypen</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <extracomment>string 3540</extracomment>
        <translation>Weltweit</translation>
    </message>
    <message>
        <source>GSM Emergency: 112</source>
        <extracomment>string 3541</extracomment>
        <translation>GSM-Notruf: 112</translation>
    </message>
    <message>
        <source>Satellite Emergency: 767</source>
        <extracomment>string 3542</extracomment>
        <translation>Satelliten-Notruf: 767</translation>
    </message>
    <message>
        <source>The data file %1 could not be read: it is larger than 1 MiB.</source>
        <extracomment>string 3546</extracomment>
        <translation>Die Datendatei %1 konnte nicht gelesen werden: Sie ist größer als 1 MiB.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Menu</source>
        <extracomment>menu 128; menu 107; menu 108; menu 116</extracomment>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Swap Unit</source>
        <extracomment>menu 128</extracomment>
        <translation>Einheiten tauschen</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>menu 128</extracomment>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Number Base</source>
        <extracomment>menu 128</extracomment>
        <translation>Zahlensysteme</translation>
    </message>
    <message>
        <source>Decimal/Sexagesimal</source>
        <extracomment>menu 128</extracomment>
        <translation>Dezimal/Sexagesimal</translation>
    </message>
    <message>
        <source>Currency</source>
        <extracomment>menu 128</extracomment>
        <translation>Währungen</translation>
    </message>
    <message>
        <source>Euro Fixed Rates</source>
        <extracomment>menu 128</extracomment>
        <translation>Feste Euro-Kurse</translation>
    </message>
    <message>
        <source>Prices For Comparison</source>
        <extracomment>menu 128</extracomment>
        <translation>Preisvergleich</translation>
    </message>
    <message>
        <source>References</source>
        <extracomment>menu 128</extracomment>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <source>Calculations</source>
        <extracomment>menu 128</extracomment>
        <translation>Berechnungen</translation>
    </message>
    <message>
        <source>Circle Related</source>
        <extracomment>menu 128</extracomment>
        <translation>Kreisberechnungen</translation>
    </message>
    <message>
        <source>Area/Volume</source>
        <extracomment>menu 128</extracomment>
        <translation>Fläche/Volumen</translation>
    </message>
    <message>
        <source>Electrical Units</source>
        <extracomment>menu 128</extracomment>
        <translation>Elektrische Größen</translation>
    </message>
    <message>
        <source>Days Between Dates</source>
        <extracomment>menu 128</extracomment>
        <translation>Tage zwischen Daten</translation>
    </message>
    <message>
        <source>Windchill</source>
        <extracomment>menu 128</extracomment>
        <translation>Gefühlte Temperatur</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <extracomment>menu 128</extracomment>
        <translation>Body-Mass-Index</translation>
    </message>
    <message>
        <source>Tip Calculator</source>
        <extracomment>menu 128</extracomment>
        <translation>Trinkgeldrechner</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>menu 128; menu 107</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy To Value</source>
        <extracomment>menu 128</extracomment>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>menu 128; menu 107; menu 108</extracomment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Find Unit	Ctrl+F</source>
        <extracomment>menu 128</extracomment>
        <translation>Einheit suchen	Ctrl+F</translation>
    </message>
    <message>
        <source>All Units	Ctrl+L</source>
        <extracomment>menu 128</extracomment>
        <translation>Alle Einheiten	Ctrl+L</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>menu 128</extracomment>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>menu 128</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>menu 128</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Swap Currency</source>
        <extracomment>menu 107</extracomment>
        <translation>Währungen tauschen</translation>
    </message>
    <message>
        <source>About Rates</source>
        <extracomment>menu 107</extracomment>
        <translation>Info zu den Kursen</translation>
    </message>
    <message>
        <source>Download Rates</source>
        <extracomment>menu 107</extracomment>
        <translation>Kurse herunterladen</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>menu 107</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Decimal</source>
        <extracomment>menu 108</extracomment>
        <translation>Dezimal kopieren</translation>
    </message>
    <message>
        <source>Copy Hexadecimal</source>
        <extracomment>menu 108</extracomment>
        <translation>Hexadezimal kopieren</translation>
    </message>
    <message>
        <source>Copy Octal</source>
        <extracomment>menu 108</extracomment>
        <translation>Oktal kopieren</translation>
    </message>
    <message>
        <source>Copy Binary</source>
        <extracomment>menu 108</extracomment>
        <translation>Binär kopieren</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>menu 116</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find Again</source>
        <extracomment>menu 116</extracomment>
        <translation>Weitersuchen</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Velmora Standard</source>
        <extracomment>dialog 132; dialog 122; dialog 104; dialog 106; dialog 107; dialog 109; dialog 111; dialog 113; dialog 112; dialog 110; dialog 115; dialog 123; dialog 124; dialog 103; dialog 130; dialog 108; dialog 119; dialog 105; dialog 125; dialog 120; dialog 131; dialog 116; dialog 121</extracomment>
        <translation>Velmora Standard</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>dialog 132</comment>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>dialog 132</comment>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>Digit grouping</source>
        <comment>dialog 104</comment>
        <translation>Zifferngruppierung</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <comment>dialog 104</comment>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>(exclude monetary values)</source>
        <comment>dialog 104</comment>
        <translation>(ohne Geldbeträge)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>dialog 100</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Velmora Standard</source>
        <comment>dialog 100</comment>
        <translation>Velmora Standard</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>dialog 100</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>© 2026 Velmora&#xa0;Software&#xa0;Works. All rights reserved.</source>
        <comment>dialog 100</comment>
        <translation>© 2026 Velmora&#xa0;Software&#xa0;Works. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>www.velmora.example</source>
        <comment>dialog 100</comment>
        <translation>www.velmora.example</translation>
    </message>
    <message>
        <source>Find Unit</source>
        <extracomment>dialog 133</extracomment>
        <translation>Einheit suchen</translation>
    </message>
    <message>
        <source>Find:</source>
        <comment>dialog 133</comment>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>All Units</source>
        <extracomment>dialog 134</extracomment>
        <translation>Alle Einheiten</translation>
    </message>
    <message>
        <source>From currency:</source>
        <comment>dialog 106</comment>
        <translation>Ausgangswährung:</translation>
    </message>
    <message>
        <source>To currencies:</source>
        <comment>dialog 106</comment>
        <translation>Zielwährungen:</translation>
    </message>
    <message>
        <source>Last updated:</source>
        <comment>dialog 109</comment>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>Exchange rates are nominal quotations — neither buying nor selling rates — and are intended for reference purpose. Rates available from financial institutions will differ.</source>
        <comment>dialog 109</comment>
        <translation>Die Wechselkurse sind Referenzkurse – weder Ankaufs- noch Verkaufskurse – und dienen nur zur Orientierung. Banken und Wechselstuben rechnen zu anderen Kursen.</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <comment>dialog 111</comment>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <comment>dialog 111</comment>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <comment>dialog 111</comment>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>Height:</source>
        <comment>dialog 111</comment>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>pi value:</source>
        <comment>dialog 111</comment>
        <translation>Wert von Pi:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <comment>dialog 113</comment>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source>Base:</source>
        <comment>dialog 113</comment>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Width:</source>
        <comment>dialog 113</comment>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <comment>dialog 113</comment>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <comment>dialog 112</comment>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source>Watt:</source>
        <comment>dialog 112</comment>
        <translation>Watt:</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <comment>dialog 112</comment>
        <translation>Spannung:</translation>
    </message>
    <message>
        <source>Ohm:</source>
        <comment>dialog 112</comment>
        <translation>Ohm:</translation>
    </message>
    <message>
        <source>Ampere:</source>
        <comment>dialog 112</comment>
        <translation>Ampere:</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>dialog 110</comment>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>dialog 110</comment>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Days:</source>
        <comment>dialog 110</comment>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <comment>dialog 115</comment>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Wind Speed:</source>
        <comment>dialog 115</comment>
        <translation>Windgeschwindigkeit:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <comment>dialog 123</comment>
        <translation>Maßsystem:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <comment>dialog 123</comment>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <source>kg</source>
        <comment>dialog 123</comment>
        <translation>kg</translation>
    </message>
    <message>
        <source>Height:</source>
        <comment>dialog 123</comment>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>m</source>
        <comment>dialog 123</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>Amount:</source>
        <comment>dialog 124</comment>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Tip percentage (%):</source>
        <comment>dialog 124</comment>
        <translation>Trinkgeld (%):</translation>
    </message>
    <message>
        <source>Number of people:</source>
        <comment>dialog 124</comment>
        <translation>Anzahl Personen:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <comment>dialog 103</comment>
        <translation>Dezimal:</translation>
    </message>
    <message>
        <source>Hexadecimal:</source>
        <comment>dialog 103</comment>
        <translation>Hexadezimal:</translation>
    </message>
    <message>
        <source>Octal:</source>
        <comment>dialog 103</comment>
        <translation>Oktal:</translation>
    </message>
    <message>
        <source>Binary:</source>
        <comment>dialog 103</comment>
        <translation>Binär:</translation>
    </message>
    <message>
        <source>Convert from:</source>
        <comment>dialog 130</comment>
        <translation>Umrechnen von:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <comment>dialog 130</comment>
        <translation>Dezimal:</translation>
    </message>
    <message>
        <source>Sexagesimal:</source>
        <comment>dialog 130</comment>
        <translation>Sexagesimal:</translation>
    </message>
    <message>
        <source>Price:</source>
        <comment>dialog 119</comment>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Quantity/Weight:</source>
        <comment>dialog 119</comment>
        <translation>Menge/Gewicht:</translation>
    </message>
    <message>
        <source>Product name:</source>
        <comment>dialog 119</comment>
        <translation>Produktname:</translation>
    </message>
    <message>
        <source>Find code:</source>
        <comment>dialog 116</comment>
        <translation>Vorwahl suchen:</translation>
    </message>
    <message>
        <source>Canadian Sales Tax Info:</source>
        <comment>dialog 121</comment>
        <translation>Steuern in Kanada:</translation>
    </message>
    <message>
        <source>US Sales Tax Info:</source>
        <comment>dialog 121</comment>
        <translation>Steuern in den USA:</translation>
    </message>
    <message>
        <source>European VAT Info:</source>
        <comment>dialog 121</comment>
        <translation>MwSt. in Europa:</translation>
    </message>
    <message>
        <source>Tax rates are for reference only. Please consult the local government for latest rates.</source>
        <comment>dialog 121</comment>
        <translation>Alle Angaben ohne Gewähr. Aktuelle Sätze nennen die örtlichen Behörden.</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Temperature</source>
        <extracomment>category 0</extracomment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>category 1</extracomment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>category 2</extracomment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>category 3</extracomment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Area</source>
        <extracomment>category 4</extracomment>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>category 5</extracomment>
        <translation>Datenmenge</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>category 6</extracomment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>category 7</extracomment>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>category 8</extracomment>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>Force</source>
        <extracomment>category 9</extracomment>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Pressure</source>
        <extracomment>category 10</extracomment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>category 11</extracomment>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Astronomical</source>
        <extracomment>category 12</extracomment>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <extracomment>category 13</extracomment>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Flow Rate (Volume)</source>
        <extracomment>category 14</extracomment>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Flow Rate (Mass)</source>
        <extracomment>category 15</extracomment>
        <translation>Massenstrom</translation>
    </message>
    <message>
        <source>Fuel Consumption</source>
        <extracomment>category 16</extracomment>
        <translation>Kraftstoffverbrauch</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>category 17</extracomment>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <extracomment>category 18</extracomment>
        <translation>Beschleunigung</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>°C</source>
        <extracomment>category 0; calculator windchill</extracomment>
        <translation>°C</translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>category 0; calculator windchill</extracomment>
        <translation>F</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>category 0</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>kg</source>
        <extracomment>category 1; calculator bmi</extracomment>
        <translation>kg</translation>
    </message>
    <message>
        <source>g</source>
        <extracomment>category 1</extracomment>
        <translation>g</translation>
    </message>
    <message>
        <source>mg</source>
        <extracomment>category 1</extracomment>
        <translation>mg</translation>
    </message>
    <message>
        <source>lb</source>
        <extracomment>category 1; calculator bmi</extracomment>
        <translation>lb</translation>
    </message>
    <message>
        <source>oz</source>
        <extracomment>category 1</extracomment>
        <translation>oz</translation>
    </message>
    <message>
        <source>t</source>
        <extracomment>category 1</extracomment>
        <translation>t</translation>
    </message>
    <message>
        <source>carats (Short)</source>
        <extracomment>category 1</extracomment>
        <translation>Karat (kurz)</translation>
    </message>
    <message>
        <source>tons (UK)</source>
        <extracomment>category 1</extracomment>
        <translation>Tonnen (UK)</translation>
    </message>
    <message>
        <source>tons (US)</source>
        <extracomment>category 1</extracomment>
        <translation>Tonnen (US)</translation>
    </message>
    <message>
        <source>grain</source>
        <extracomment>category 1</extracomment>
        <translation>Gran</translation>
    </message>
    <message>
        <source>dram</source>
        <extracomment>category 1</extracomment>
        <translation>Dram</translation>
    </message>
    <message>
        <source>hundredweight (UK-long)</source>
        <extracomment>category 1</extracomment>
        <translation>Zentner (UK, lang)</translation>
    </message>
    <message>
        <source>hundredweight (US-short)</source>
        <extracomment>category 1</extracomment>
        <translation>Zentner (US, kurz)</translation>
    </message>
    <message>
        <source>microgram</source>
        <extracomment>category 1</extracomment>
        <translation>Mikrogramm</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>category 1; category 9</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>hu (China)</source>
        <extracomment>category 1</extracomment>
        <translation>hu (China)</translation>
    </message>
    <message>
        <source>si (China)</source>
        <extracomment>category 1</extracomment>
        <translation>si (China)</translation>
    </message>
    <message>
        <source>hao (China)</source>
        <extracomment>category 1</extracomment>
        <translation>hao (China)</translation>
    </message>
    <message>
        <source>li (China)</source>
        <extracomment>category 1</extracomment>
        <translation>li (China)</translation>
    </message>
    <message>
        <source>fen (China)</source>
        <extracomment>category 1</extracomment>
        <translation>fen (China)</translation>
    </message>
    <message>
        <source>qian (China)</source>
        <extracomment>category 1</extracomment>
        <translation>qian (China)</translation>
    </message>
    <message>
        <source>liang (China)</source>
        <extracomment>category 1</extracomment>
        <translation>liang (China)</translation>
    </message>
    <message>
        <source>jin (China)</source>
        <extracomment>category 1</extracomment>
        <translation>jin (China)</translation>
    </message>
    <message>
        <source>dan (China)</source>
        <extracomment>category 1</extracomment>
        <translation>dan (China)</translation>
    </message>
    <message>
        <source>tael (gold)</source>
        <extracomment>category 1</extracomment>
        <translation>Tael (Gold)</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>category 2</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <extracomment>category 2</extracomment>
        <translation>cm</translation>
    </message>
    <message>
        <source>m</source>
        <extracomment>category 2; category 12; calculator bmi</extracomment>
        <translation>m</translation>
    </message>
    <message>
        <source>km</source>
        <extracomment>category 2; category 12</extracomment>
        <translation>km</translation>
    </message>
    <message>
        <source>mi</source>
        <extracomment>category 2; category 12</extracomment>
        <translation>mi</translation>
    </message>
    <message>
        <source>yd</source>
        <extracomment>category 2</extracomment>
        <translation>yd</translation>
    </message>
    <message>
        <source>ft</source>
        <extracomment>category 2</extracomment>
        <translation>ft</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>category 2; calculator bmi</extracomment>
        <translation>in</translation>
    </message>
    <message>
        <source>mi (nautical, US)</source>
        <extracomment>category 2</extracomment>
        <translation>mi (nautisch, US)</translation>
    </message>
    <message>
        <source>mi (nautical, UK)</source>
        <extracomment>category 2</extracomment>
        <translation>mi (nautisch, UK)</translation>
    </message>
    <message>
        <source>mi (statute)</source>
        <extracomment>category 2</extracomment>
        <translation>mi (Landmeile)</translation>
    </message>
    <message>
        <source>bamboo</source>
        <extracomment>category 2</extracomment>
        <translation>Bambus</translation>
    </message>
    <message>
        <source>light second</source>
        <extracomment>category 2; category 12</extracomment>
        <translation>Lichtsekunde</translation>
    </message>
    <message>
        <source>nm</source>
        <extracomment>category 2</extracomment>
        <translation>nm</translation>
    </message>
    <message>
        <source>quadrant</source>
        <extracomment>category 2</extracomment>
        <translation>Quadrant</translation>
    </message>
    <message>
        <source>league</source>
        <extracomment>category 2</extracomment>
        <translation>League</translation>
    </message>
    <message>
        <source>league (nautical)</source>
        <extracomment>category 2</extracomment>
        <translation>League (nautisch)</translation>
    </message>
    <message>
        <source>micrometre</source>
        <extracomment>category 2</extracomment>
        <translation>Mikrometer</translation>
    </message>
    <message>
        <source>l</source>
        <extracomment>category 3</extracomment>
        <translation>l</translation>
    </message>
    <message>
        <source>ml</source>
        <extracomment>category 3</extracomment>
        <translation>ml</translation>
    </message>
    <message>
        <source>m³</source>
        <extracomment>category 3</extracomment>
        <translation>m³</translation>
    </message>
    <message>
        <source>cm³</source>
        <extracomment>category 3</extracomment>
        <translation>cm³</translation>
    </message>
    <message>
        <source>gal (US)</source>
        <extracomment>category 3</extracomment>
        <translation>gal (US)</translation>
    </message>
    <message>
        <source>gal (Dry US)</source>
        <extracomment>category 3</extracomment>
        <translation>gal (trocken, US)</translation>
    </message>
    <message>
        <source>qt (US)</source>
        <extracomment>category 3</extracomment>
        <translation>qt (US)</translation>
    </message>
    <message>
        <source>qt (Dry US)</source>
        <extracomment>category 3</extracomment>
        <translation>qt (trocken, US)</translation>
    </message>
    <message>
        <source>cu in</source>
        <extracomment>category 3</extracomment>
        <translation>cu in</translation>
    </message>
    <message>
        <source>fl oz (US)</source>
        <extracomment>category 3</extracomment>
        <translation>fl oz (US)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <extracomment>category 3</extracomment>
        <translation>Tasse (US)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <extracomment>category 3</extracomment>
        <translation>Esslöffel (US)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <extracomment>category 3</extracomment>
        <translation>Teelöffel (US)</translation>
    </message>
    <message>
        <source>gal (UK)</source>
        <extracomment>category 3</extracomment>
        <translation>gal (UK)</translation>
    </message>
    <message>
        <source>qt (UK)</source>
        <extracomment>category 3</extracomment>
        <translation>qt (UK)</translation>
    </message>
    <message>
        <source>pt (UK)</source>
        <extracomment>category 3</extracomment>
        <translation>pt (UK)</translation>
    </message>
    <message>
        <source>fl oz (UK)</source>
        <extracomment>category 3</extracomment>
        <translation>fl oz (UK)</translation>
    </message>
    <message>
        <source>bushels (US)</source>
        <extracomment>category 3</extracomment>
        <translation>Bushel (US)</translation>
    </message>
    <message>
        <source>bushels (UK)</source>
        <extracomment>category 3</extracomment>
        <translation>Bushel (UK)</translation>
    </message>
    <message>
        <source>barrels (oil)</source>
        <extracomment>category 3</extracomment>
        <translation>Barrel (Öl)</translation>
    </message>
    <message>
        <source>board foot</source>
        <extracomment>category 3</extracomment>
        <translation>Board-Foot</translation>
    </message>
    <message>
        <source>cord foot (timber)</source>
        <extracomment>category 3</extracomment>
        <translation>Cord-Foot (Holz)</translation>
    </message>
    <message>
        <source>cm²</source>
        <extracomment>category 4</extracomment>
        <translation>cm²</translation>
    </message>
    <message>
        <source>m²</source>
        <extracomment>category 4</extracomment>
        <translation>m²</translation>
    </message>
    <message>
        <source>km²</source>
        <extracomment>category 4</extracomment>
        <translation>km²</translation>
    </message>
    <message>
        <source>hectares</source>
        <extracomment>category 4</extracomment>
        <translation>Hektar</translation>
    </message>
    <message>
        <source>in²</source>
        <extracomment>category 4</extracomment>
        <translation>in²</translation>
    </message>
    <message>
        <source>ft²</source>
        <extracomment>category 4</extracomment>
        <translation>ft²</translation>
    </message>
    <message>
        <source>mi²</source>
        <extracomment>category 4</extracomment>
        <translation>mi²</translation>
    </message>
    <message>
        <source>acres</source>
        <extracomment>category 4</extracomment>
        <translation>Acres</translation>
    </message>
    <message>
        <source>yard²</source>
        <extracomment>category 4</extracomment>
        <translation>Yard²</translation>
    </message>
    <message>
        <source>yard² (survey)</source>
        <extracomment>category 4</extracomment>
        <translation>Yard² (Vermessung)</translation>
    </message>
    <message>
        <source>mm²</source>
        <extracomment>category 4</extracomment>
        <translation>mm²</translation>
    </message>
    <message>
        <source>acres (commerical)</source>
        <extracomment>category 4</extracomment>
        <translation>Acres (gewerblich)</translation>
    </message>
    <message>
        <source>Bits</source>
        <extracomment>category 5</extracomment>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Bytes</source>
        <extracomment>category 5</extracomment>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Kilobytes (KB)</source>
        <extracomment>category 5</extracomment>
        <translation>Kilobytes (KB)</translation>
    </message>
    <message>
        <source>Megabytes (MB)</source>
        <extracomment>category 5</extracomment>
        <translation>Megabytes (MB)</translation>
    </message>
    <message>
        <source>Gigabytes (GB)</source>
        <extracomment>category 5</extracomment>
        <translation>Gigabytes (GB)</translation>
    </message>
    <message>
        <source>Terabytes</source>
        <extracomment>category 5</extracomment>
        <translation>Terabytes</translation>
    </message>
    <message>
        <source>Petabytes</source>
        <extracomment>category 5</extracomment>
        <translation>Petabytes</translation>
    </message>
    <message>
        <source>m/s</source>
        <extracomment>category 6</extracomment>
        <translation>m/s</translation>
    </message>
    <message>
        <source>cm/s</source>
        <extracomment>category 6</extracomment>
        <translation>cm/s</translation>
    </message>
    <message>
        <source>km/s</source>
        <extracomment>category 6</extracomment>
        <translation>km/s</translation>
    </message>
    <message>
        <source>km/h</source>
        <extracomment>category 6; calculator windchill</extracomment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>ft/s</source>
        <extracomment>category 6</extracomment>
        <translation>ft/s</translation>
    </message>
    <message>
        <source>mps</source>
        <extracomment>category 6</extracomment>
        <translation>mps</translation>
    </message>
    <message>
        <source>mph</source>
        <extracomment>category 6; calculator windchill</extracomment>
        <translation>mph</translation>
    </message>
    <message>
        <source>mach</source>
        <extracomment>category 6</extracomment>
        <translation>Mach</translation>
    </message>
    <message>
        <source>knot</source>
        <extracomment>category 6; calculator windchill</extracomment>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>speed of light (vacuum)</source>
        <extracomment>category 6</extracomment>
        <translation>Lichtgeschwindigkeit (Vakuum)</translation>
    </message>
    <message>
        <source>speed of light (glass)</source>
        <extracomment>category 6</extracomment>
        <translation>Lichtgeschwindigkeit (Glas)</translation>
    </message>
    <message>
        <source>speed of light (air)</source>
        <extracomment>category 6</extracomment>
        <translation>Lichtgeschwindigkeit (Luft)</translation>
    </message>
    <message>
        <source>speed of light (water)</source>
        <extracomment>category 6</extracomment>
        <translation>Lichtgeschwindigkeit (Wasser)</translation>
    </message>
    <message>
        <source>speed of light (ice)</source>
        <extracomment>category 6</extracomment>
        <translation>Lichtgeschwindigkeit (Eis)</translation>
    </message>
    <message>
        <source>speed of sound (metal)</source>
        <extracomment>category 6</extracomment>
        <translation>Schallgeschwindigkeit (Metall)</translation>
    </message>
    <message>
        <source>speed of sound (water)</source>
        <extracomment>category 6</extracomment>
        <translation>Schallgeschwindigkeit (Wasser)</translation>
    </message>
    <message>
        <source>ft/h</source>
        <extracomment>category 6</extracomment>
        <translation>ft/h</translation>
    </message>
    <message>
        <source>furlong/h (survey)</source>
        <extracomment>category 6</extracomment>
        <translation>Furlong/h (Vermessung)</translation>
    </message>
    <message>
        <source>furlong/s (survey)</source>
        <extracomment>category 6</extracomment>
        <translation>Furlong/s (Vermessung)</translation>
    </message>
    <message>
        <source>in/h</source>
        <extracomment>category 6</extracomment>
        <translation>in/h</translation>
    </message>
    <message>
        <source>in/s</source>
        <extracomment>category 6</extracomment>
        <translation>in/s</translation>
    </message>
    <message>
        <source>kW</source>
        <extracomment>category 7</extracomment>
        <translation>kW</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>category 7</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>MW</source>
        <extracomment>category 7</extracomment>
        <translation>MW</translation>
    </message>
    <message>
        <source>GW</source>
        <extracomment>category 7</extracomment>
        <translation>GW</translation>
    </message>
    <message>
        <source>horsepower (hp)</source>
        <extracomment>category 7</extracomment>
        <translation>Pferdestärke (hp)</translation>
    </message>
    <message>
        <source>BTU/h (IT)</source>
        <extracomment>category 7</extracomment>
        <translation>BTU/h (IT)</translation>
    </message>
    <message>
        <source>joules/h</source>
        <extracomment>category 7</extracomment>
        <translation>Joule/h</translation>
    </message>
    <message>
        <source>horsepower (PS-metric)</source>
        <extracomment>category 7</extracomment>
        <translation>Pferdestärke (PS, metrisch)</translation>
    </message>
    <message>
        <source>ft lb-f/h</source>
        <extracomment>category 7</extracomment>
        <translation>ft lb-f/h</translation>
    </message>
    <message>
        <source>ft lb-f/m</source>
        <extracomment>category 7</extracomment>
        <translation>ft lb-f/m</translation>
    </message>
    <message>
        <source>ft lb-f/s</source>
        <extracomment>category 7</extracomment>
        <translation>ft lb-f/s</translation>
    </message>
    <message>
        <source>km-f m/h</source>
        <extracomment>category 7</extracomment>
        <translation>km-f m/h</translation>
    </message>
    <message>
        <source>km-f m/m</source>
        <extracomment>category 7</extracomment>
        <translation>km-f m/m</translation>
    </message>
    <message>
        <source>km-f m/s</source>
        <extracomment>category 7</extracomment>
        <translation>km-f m/s</translation>
    </message>
    <message>
        <source>pferdestarke</source>
        <extracomment>category 7</extracomment>
        <translation>Pferdestärke</translation>
    </message>
    <message>
        <source>horsepower (electric)</source>
        <extracomment>category 7</extracomment>
        <translation>Pferdestärke (elektrisch)</translation>
    </message>
    <message>
        <source>horsepower (water)</source>
        <extracomment>category 7</extracomment>
        <translation>Pferdestärke (hydraulisch)</translation>
    </message>
    <message>
        <source>joule/m</source>
        <extracomment>category 7</extracomment>
        <translation>Joule/m</translation>
    </message>
    <message>
        <source>joule/s</source>
        <extracomment>category 7</extracomment>
        <translation>Joule/s</translation>
    </message>
    <message>
        <source>calorie/h (IT)</source>
        <extracomment>category 7</extracomment>
        <translation>Kalorie/h (IT)</translation>
    </message>
    <message>
        <source>calorie/m (IT)</source>
        <extracomment>category 7</extracomment>
        <translation>Kalorie/m (IT)</translation>
    </message>
    <message>
        <source>calorie/s (IT)</source>
        <extracomment>category 7</extracomment>
        <translation>Kalorie/s (IT)</translation>
    </message>
    <message>
        <source>BTU/m (IT)</source>
        <extracomment>category 7</extracomment>
        <translation>BTU/m (IT)</translation>
    </message>
    <message>
        <source>BTU/s (IT)</source>
        <extracomment>category 7</extracomment>
        <translation>BTU/s (IT)</translation>
    </message>
    <message>
        <source>ton of regrigeration</source>
        <extracomment>category 7</extracomment>
        <translation>Kältetonne</translation>
    </message>
    <message>
        <source>lb ft²/s³</source>
        <extracomment>category 7</extracomment>
        <translation>lb ft²/s³</translation>
    </message>
    <message>
        <source>Nm</source>
        <extracomment>category 8; category 11</extracomment>
        <translation>Nm</translation>
    </message>
    <message>
        <source>kg-m</source>
        <extracomment>category 8</extracomment>
        <translation>kg-m</translation>
    </message>
    <message>
        <source>g-cm</source>
        <extracomment>category 8</extracomment>
        <translation>g-cm</translation>
    </message>
    <message>
        <source>lb-ft</source>
        <extracomment>category 8</extracomment>
        <translation>lb-ft</translation>
    </message>
    <message>
        <source>lb-in</source>
        <extracomment>category 8</extracomment>
        <translation>lb-in</translation>
    </message>
    <message>
        <source>kg-cm</source>
        <extracomment>category 8</extracomment>
        <translation>kg-cm</translation>
    </message>
    <message>
        <source>Ncm</source>
        <extracomment>category 8</extracomment>
        <translation>Ncm</translation>
    </message>
    <message>
        <source>oz-ft</source>
        <extracomment>category 8</extracomment>
        <translation>oz-ft</translation>
    </message>
    <message>
        <source>oz-in</source>
        <extracomment>category 8</extracomment>
        <translation>oz-in</translation>
    </message>
    <message>
        <source>kN</source>
        <extracomment>category 9</extracomment>
        <translation>kN</translation>
    </message>
    <message>
        <source>MN</source>
        <extracomment>category 9</extracomment>
        <translation>MN</translation>
    </message>
    <message>
        <source>kgf</source>
        <extracomment>category 9</extracomment>
        <translation>kgf</translation>
    </message>
    <message>
        <source>lbf</source>
        <extracomment>category 9</extracomment>
        <translation>lbf</translation>
    </message>
    <message>
        <source>dynes</source>
        <extracomment>category 9</extracomment>
        <translation>Dyn</translation>
    </message>
    <message>
        <source>decagram-f</source>
        <extracomment>category 9</extracomment>
        <translation>Dekagramm-f</translation>
    </message>
    <message>
        <source>gf</source>
        <extracomment>category 9</extracomment>
        <translation>gf</translation>
    </message>
    <message>
        <source>kip</source>
        <extracomment>category 9</extracomment>
        <translation>kip</translation>
    </message>
    <message>
        <source>oz-f</source>
        <extracomment>category 9</extracomment>
        <translation>oz-f</translation>
    </message>
    <message>
        <source>pond</source>
        <extracomment>category 9</extracomment>
        <translation>Pond</translation>
    </message>
    <message>
        <source>tons-f (long)</source>
        <extracomment>category 9</extracomment>
        <translation>Tonnen-f (lang)</translation>
    </message>
    <message>
        <source>t-f</source>
        <extracomment>category 9</extracomment>
        <translation>t-f</translation>
    </message>
    <message>
        <source>tons-f (short)</source>
        <extracomment>category 9</extracomment>
        <translation>Tonnen-f (kurz)</translation>
    </message>
    <message>
        <source>poundal</source>
        <extracomment>category 9</extracomment>
        <translation>Poundal</translation>
    </message>
    <message>
        <source>sthene</source>
        <extracomment>category 9</extracomment>
        <translation>Sthen</translation>
    </message>
    <message>
        <source>Pa</source>
        <extracomment>category 10</extracomment>
        <translation>Pa</translation>
    </message>
    <message>
        <source>kPa</source>
        <extracomment>category 10</extracomment>
        <translation>kPa</translation>
    </message>
    <message>
        <source>PSI (lb-f/in²)</source>
        <extracomment>category 10</extracomment>
        <translation>PSI (lb-f/in²)</translation>
    </message>
    <message>
        <source>atm</source>
        <extracomment>category 10</extracomment>
        <translation>atm</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>category 10</extracomment>
        <translation>bar</translation>
    </message>
    <message>
        <source>in Hg (32F)</source>
        <extracomment>category 10</extracomment>
        <translation>in Hg (32F)</translation>
    </message>
    <message>
        <source>cm Hg (0C)</source>
        <extracomment>category 10</extracomment>
        <translation>cm Hg (0C)</translation>
    </message>
    <message>
        <source>MPa</source>
        <extracomment>category 10</extracomment>
        <translation>MPa</translation>
    </message>
    <message>
        <source>GPa</source>
        <extracomment>category 10</extracomment>
        <translation>GPa</translation>
    </message>
    <message>
        <source>kip/in²</source>
        <extracomment>category 10</extracomment>
        <translation>kip/in²</translation>
    </message>
    <message>
        <source>kip/ft²</source>
        <extracomment>category 10</extracomment>
        <translation>kip/ft²</translation>
    </message>
    <message>
        <source>microbar</source>
        <extracomment>category 10</extracomment>
        <translation>Mikrobar</translation>
    </message>
    <message>
        <source>millibar</source>
        <extracomment>category 10</extracomment>
        <translation>Millibar</translation>
    </message>
    <message>
        <source>mm Hg</source>
        <extracomment>category 10</extracomment>
        <translation>mm Hg</translation>
    </message>
    <message>
        <source>in of water (39.2F)</source>
        <extracomment>category 10</extracomment>
        <translation>in Wassersäule (39.2F)</translation>
    </message>
    <message>
        <source>in of air (32F)</source>
        <extracomment>category 10</extracomment>
        <translation>in Luftsäule (32F)</translation>
    </message>
    <message>
        <source>kg-f/m²</source>
        <extracomment>category 10</extracomment>
        <translation>kg-f/m²</translation>
    </message>
    <message>
        <source>J</source>
        <extracomment>category 11</extracomment>
        <translation>J</translation>
    </message>
    <message>
        <source>kJ</source>
        <extracomment>category 11</extracomment>
        <translation>kJ</translation>
    </message>
    <message>
        <source>MJ</source>
        <extracomment>category 11</extracomment>
        <translation>MJ</translation>
    </message>
    <message>
        <source>kWh</source>
        <extracomment>category 11</extracomment>
        <translation>kWh</translation>
    </message>
    <message>
        <source>cal (IT)</source>
        <extracomment>category 11</extracomment>
        <translation>cal (IT)</translation>
    </message>
    <message>
        <source>cal (nutritional)</source>
        <extracomment>category 11</extracomment>
        <translation>cal (Nährwert)</translation>
    </message>
    <message>
        <source>eV</source>
        <extracomment>category 11</extracomment>
        <translation>eV</translation>
    </message>
    <message>
        <source>therms</source>
        <extracomment>category 11</extracomment>
        <translation>Therms</translation>
    </message>
    <message>
        <source>btu</source>
        <extracomment>category 11</extracomment>
        <translation>btu</translation>
    </message>
    <message>
        <source>btu (thermochemical)</source>
        <extracomment>category 11</extracomment>
        <translation>btu (thermochemisch)</translation>
    </message>
    <message>
        <source>cal (thermochemical)</source>
        <extracomment>category 11</extracomment>
        <translation>cal (thermochemisch)</translation>
    </message>
    <message>
        <source>°C heat unit</source>
        <extracomment>category 11</extracomment>
        <translation>°C-Wärmeeinheit</translation>
    </message>
    <message>
        <source>ft lb</source>
        <extracomment>category 11</extracomment>
        <translation>ft lb</translation>
    </message>
    <message>
        <source>gal (UK-auto gas)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (UK, Benzin)</translation>
    </message>
    <message>
        <source>gal (US-auto gas)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (US, Benzin)</translation>
    </message>
    <message>
        <source>gal (UK-aviation gas)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (UK, Flugbenzin)</translation>
    </message>
    <message>
        <source>gal (US-aviation gas)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (US, Flugbenzin)</translation>
    </message>
    <message>
        <source>gal (UK-diesel)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (UK, Diesel)</translation>
    </message>
    <message>
        <source>gal (US-diesel)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (US, Diesel)</translation>
    </message>
    <message>
        <source>gal (UK-LPG)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (UK, Autogas)</translation>
    </message>
    <message>
        <source>gal (US-LPG)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (US, Autogas)</translation>
    </message>
    <message>
        <source>Wh</source>
        <extracomment>category 11</extracomment>
        <translation>Wh</translation>
    </message>
    <message>
        <source>Ws</source>
        <extracomment>category 11</extracomment>
        <translation>Ws</translation>
    </message>
    <message>
        <source>ton (explosive)</source>
        <extracomment>category 11</extracomment>
        <translation>Tonne (Sprengstoff)</translation>
    </message>
    <message>
        <source>kg cal</source>
        <extracomment>category 11</extracomment>
        <translation>kg cal</translation>
    </message>
    <message>
        <source>kg-f m</source>
        <extracomment>category 11</extracomment>
        <translation>kg-f m</translation>
    </message>
    <message>
        <source>in oz</source>
        <extracomment>category 11</extracomment>
        <translation>in oz</translation>
    </message>
    <message>
        <source>in lb</source>
        <extracomment>category 11</extracomment>
        <translation>in lb</translation>
    </message>
    <message>
        <source>Astronomical unit (A.U. 1996)</source>
        <extracomment>category 12</extracomment>
        <translation>Astronomische Einheit (AE 1996)</translation>
    </message>
    <message>
        <source>light year (Julian)</source>
        <extracomment>category 12</extracomment>
        <translation>Lichtjahr (julianisch)</translation>
    </message>
    <message>
        <source>parsec</source>
        <extracomment>category 12</extracomment>
        <translation>Parsec</translation>
    </message>
    <message>
        <source>light year (traditional)</source>
        <extracomment>category 12</extracomment>
        <translation>Lichtjahr (traditionell)</translation>
    </message>
    <message>
        <source>light minute</source>
        <extracomment>category 12</extracomment>
        <translation>Lichtminute</translation>
    </message>
    <message>
        <source>light hour</source>
        <extracomment>category 12</extracomment>
        <translation>Lichtstunde</translation>
    </message>
    <message>
        <source>light day</source>
        <extracomment>category 12</extracomment>
        <translation>Lichttag</translation>
    </message>
    <message>
        <source>mHz</source>
        <extracomment>category 13</extracomment>
        <translation>mHz</translation>
    </message>
    <message>
        <source>Hz</source>
        <extracomment>category 13</extracomment>
        <translation>Hz</translation>
    </message>
    <message>
        <source>khz</source>
        <extracomment>category 13</extracomment>
        <translation>khz</translation>
    </message>
    <message>
        <source>MHz</source>
        <extracomment>category 13</extracomment>
        <translation>MHz</translation>
    </message>
    <message>
        <source>GHz</source>
        <extracomment>category 13</extracomment>
        <translation>GHz</translation>
    </message>
    <message>
        <source>°/h</source>
        <extracomment>category 13</extracomment>
        <translation>°/h</translation>
    </message>
    <message>
        <source>°/m</source>
        <extracomment>category 13</extracomment>
        <translation>°/m</translation>
    </message>
    <message>
        <source>°/s</source>
        <extracomment>category 13</extracomment>
        <translation>°/s</translation>
    </message>
    <message>
        <source>rad/h</source>
        <extracomment>category 13</extracomment>
        <translation>rad/h</translation>
    </message>
    <message>
        <source>rad/m</source>
        <extracomment>category 13</extracomment>
        <translation>rad/m</translation>
    </message>
    <message>
        <source>rad/s</source>
        <extracomment>category 13</extracomment>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>revolution/h</source>
        <extracomment>category 13</extracomment>
        <translation>Umdrehung/h</translation>
    </message>
    <message>
        <source>revolution/m</source>
        <extracomment>category 13</extracomment>
        <translation>Umdrehung/m</translation>
    </message>
    <message>
        <source>revolution/s</source>
        <extracomment>category 13</extracomment>
        <translation>Umdrehung/s</translation>
    </message>
    <message>
        <source>fresnel</source>
        <extracomment>category 13</extracomment>
        <translation>Fresnel</translation>
    </message>
    <message>
        <source>m³/s</source>
        <extracomment>category 14</extracomment>
        <translation>m³/s</translation>
    </message>
    <message>
        <source>m³/m</source>
        <extracomment>category 14</extracomment>
        <translation>m³/m</translation>
    </message>
    <message>
        <source>m³/h</source>
        <extracomment>category 14</extracomment>
        <translation>m³/h</translation>
    </message>
    <message>
        <source>m³/d</source>
        <extracomment>category 14</extracomment>
        <translation>m³/d</translation>
    </message>
    <message>
        <source>cm³/s</source>
        <extracomment>category 14</extracomment>
        <translation>cm³/s</translation>
    </message>
    <message>
        <source>cm³/m</source>
        <extracomment>category 14</extracomment>
        <translation>cm³/m</translation>
    </message>
    <message>
        <source>cm³/h</source>
        <extracomment>category 14</extracomment>
        <translation>cm³/h</translation>
    </message>
    <message>
        <source>cm³/d</source>
        <extracomment>category 14</extracomment>
        <translation>cm³/d</translation>
    </message>
    <message>
        <source>gal/s (US)</source>
        <extracomment>category 14</extracomment>
        <translation>gal/s (US)</translation>
    </message>
    <message>
        <source>gal/m (US)</source>
        <extracomment>category 14</extracomment>
        <translation>gal/m (US)</translation>
    </message>
    <message>
        <source>gal/h (US)</source>
        <extracomment>category 14</extracomment>
        <translation>gal/h (US)</translation>
    </message>
    <message>
        <source>gal/d (US)</source>
        <extracomment>category 14</extracomment>
        <translation>gal/d (US)</translation>
    </message>
    <message>
        <source>gal/s (UK)</source>
        <extracomment>category 14</extracomment>
        <translation>gal/s (UK)</translation>
    </message>
    <message>
        <source>gal/m (UK)</source>
        <extracomment>category 14</extracomment>
        <translation>gal/m (UK)</translation>
    </message>
    <message>
        <source>gal/h (UK)</source>
        <extracomment>category 14</extracomment>
        <translation>gal/h (UK)</translation>
    </message>
    <message>
        <source>gal/d (UK)</source>
        <extracomment>category 14</extracomment>
        <translation>gal/d (UK)</translation>
    </message>
    <message>
        <source>l/s</source>
        <extracomment>category 14</extracomment>
        <translation>l/s</translation>
    </message>
    <message>
        <source>l/m</source>
        <extracomment>category 14</extracomment>
        <translation>l/m</translation>
    </message>
    <message>
        <source>l/h</source>
        <extracomment>category 14</extracomment>
        <translation>l/h</translation>
    </message>
    <message>
        <source>l/d</source>
        <extracomment>category 14</extracomment>
        <translation>l/d</translation>
    </message>
    <message>
        <source>stere/s</source>
        <extracomment>category 14</extracomment>
        <translation>Ster/s</translation>
    </message>
    <message>
        <source>stere/m</source>
        <extracomment>category 14</extracomment>
        <translation>Ster/m</translation>
    </message>
    <message>
        <source>stere/h</source>
        <extracomment>category 14</extracomment>
        <translation>Ster/h</translation>
    </message>
    <message>
        <source>stere/d</source>
        <extracomment>category 14</extracomment>
        <translation>Ster/d</translation>
    </message>
    <message>
        <source>barrel/s (Petroleum)</source>
        <extracomment>category 14</extracomment>
        <translation>Barrel/s (Erdöl)</translation>
    </message>
    <message>
        <source>barrel/m (Petroleum)</source>
        <extracomment>category 14</extracomment>
        <translation>Barrel/m (Erdöl)</translation>
    </message>
    <message>
        <source>barrel/h (Petroleum)</source>
        <extracomment>category 14</extracomment>
        <translation>Barrel/h (Erdöl)</translation>
    </message>
    <message>
        <source>barrel/d (Petroleum)</source>
        <extracomment>category 14</extracomment>
        <translation>Barrel/d (Erdöl)</translation>
    </message>
    <message>
        <source>ft³/s</source>
        <extracomment>category 14</extracomment>
        <translation>ft³/s</translation>
    </message>
    <message>
        <source>ft³/m</source>
        <extracomment>category 14</extracomment>
        <translation>ft³/m</translation>
    </message>
    <message>
        <source>ft³/h</source>
        <extracomment>category 14</extracomment>
        <translation>ft³/h</translation>
    </message>
    <message>
        <source>ft³/d</source>
        <extracomment>category 14</extracomment>
        <translation>ft³/d</translation>
    </message>
    <message>
        <source>in³/s</source>
        <extracomment>category 14</extracomment>
        <translation>in³/s</translation>
    </message>
    <message>
        <source>in³/m</source>
        <extracomment>category 14</extracomment>
        <translation>in³/m</translation>
    </message>
    <message>
        <source>in³/h</source>
        <extracomment>category 14</extracomment>
        <translation>in³/h</translation>
    </message>
    <message>
        <source>in³/d</source>
        <extracomment>category 14</extracomment>
        <translation>in³/d</translation>
    </message>
    <message>
        <source>kg/s</source>
        <extracomment>category 15</extracomment>
        <translation>kg/s</translation>
    </message>
    <message>
        <source>kg/m</source>
        <extracomment>category 15</extracomment>
        <translation>kg/m</translation>
    </message>
    <message>
        <source>kg/h</source>
        <extracomment>category 15</extracomment>
        <translation>kg/h</translation>
    </message>
    <message>
        <source>kg/d</source>
        <extracomment>category 15</extracomment>
        <translation>kg/d</translation>
    </message>
    <message>
        <source>lb/s</source>
        <extracomment>category 15</extracomment>
        <translation>lb/s</translation>
    </message>
    <message>
        <source>lb/m</source>
        <extracomment>category 15</extracomment>
        <translation>lb/m</translation>
    </message>
    <message>
        <source>lb/h</source>
        <extracomment>category 15</extracomment>
        <translation>lb/h</translation>
    </message>
    <message>
        <source>lb/d</source>
        <extracomment>category 15</extracomment>
        <translation>lb/d</translation>
    </message>
    <message>
        <source>t/s (Long)</source>
        <extracomment>category 15</extracomment>
        <translation>t/s (lang)</translation>
    </message>
    <message>
        <source>t/m (Long)</source>
        <extracomment>category 15</extracomment>
        <translation>t/m (lang)</translation>
    </message>
    <message>
        <source>t/h (Long)</source>
        <extracomment>category 15</extracomment>
        <translation>t/h (lang)</translation>
    </message>
    <message>
        <source>t/d (Long)</source>
        <extracomment>category 15</extracomment>
        <translation>t/d (lang)</translation>
    </message>
    <message>
        <source>t/s (Metric)</source>
        <extracomment>category 15</extracomment>
        <translation>t/s (metrisch)</translation>
    </message>
    <message>
        <source>t/m (Metric)</source>
        <extracomment>category 15</extracomment>
        <translation>t/m (metrisch)</translation>
    </message>
    <message>
        <source>t/h (Metric)</source>
        <extracomment>category 15</extracomment>
        <translation>t/h (metrisch)</translation>
    </message>
    <message>
        <source>t/d (Metric)</source>
        <extracomment>category 15</extracomment>
        <translation>t/d (metrisch)</translation>
    </message>
    <message>
        <source>t/s (Short)</source>
        <extracomment>category 15</extracomment>
        <translation>t/s (kurz)</translation>
    </message>
    <message>
        <source>t/m (Short)</source>
        <extracomment>category 15</extracomment>
        <translation>t/m (kurz)</translation>
    </message>
    <message>
        <source>t/h (Short)</source>
        <extracomment>category 15</extracomment>
        <translation>t/h (kurz)</translation>
    </message>
    <message>
        <source>t/d (Short)</source>
        <extracomment>category 15</extracomment>
        <translation>t/d (kurz)</translation>
    </message>
    <message>
        <source>l/100km</source>
        <extracomment>category 16</extracomment>
        <translation>l/100km</translation>
    </message>
    <message>
        <source>mpg (US)</source>
        <extracomment>category 16</extracomment>
        <translation>mpg (US)</translation>
    </message>
    <message>
        <source>mpg (UK)</source>
        <extracomment>category 16</extracomment>
        <translation>mpg (UK)</translation>
    </message>
    <message>
        <source>km/l</source>
        <extracomment>category 16</extracomment>
        <translation>km/l</translation>
    </message>
    <message>
        <source>g/100 miles (US)</source>
        <extracomment>category 16</extracomment>
        <translation>g/100 Meilen (US)</translation>
    </message>
    <message>
        <source>g/100 miles (UK)</source>
        <extracomment>category 16</extracomment>
        <translation>g/100 Meilen (UK)</translation>
    </message>
    <message>
        <source>kg/m³</source>
        <extracomment>category 17</extracomment>
        <translation>kg/m³</translation>
    </message>
    <message>
        <source>kg/cm³</source>
        <extracomment>category 17</extracomment>
        <translation>kg/cm³</translation>
    </message>
    <message>
        <source>kg/l</source>
        <extracomment>category 17</extracomment>
        <translation>kg/l</translation>
    </message>
    <message>
        <source>kg/ml</source>
        <extracomment>category 17</extracomment>
        <translation>kg/ml</translation>
    </message>
    <message>
        <source>oz/ft³</source>
        <extracomment>category 17</extracomment>
        <translation>oz/ft³</translation>
    </message>
    <message>
        <source>oz/in³</source>
        <extracomment>category 17</extracomment>
        <translation>oz/in³</translation>
    </message>
    <message>
        <source>oz/gal (UK)</source>
        <extracomment>category 17</extracomment>
        <translation>oz/gal (UK)</translation>
    </message>
    <message>
        <source>oz/gal (US)</source>
        <extracomment>category 17</extracomment>
        <translation>oz/gal (US)</translation>
    </message>
    <message>
        <source>lb/ft³</source>
        <extracomment>category 17</extracomment>
        <translation>lb/ft³</translation>
    </message>
    <message>
        <source>lb/in³</source>
        <extracomment>category 17</extracomment>
        <translation>lb/in³</translation>
    </message>
    <message>
        <source>lb/gal (UK)</source>
        <extracomment>category 17</extracomment>
        <translation>lb/gal (UK)</translation>
    </message>
    <message>
        <source>lb/gal (US)</source>
        <extracomment>category 17</extracomment>
        <translation>lb/gal (US)</translation>
    </message>
    <message>
        <source>t/m³</source>
        <extracomment>category 17</extracomment>
        <translation>t/m³</translation>
    </message>
    <message>
        <source>t/cm³</source>
        <extracomment>category 17</extracomment>
        <translation>t/cm³</translation>
    </message>
    <message>
        <source>tons/gal (long UK)</source>
        <extracomment>category 17</extracomment>
        <translation>Tonnen/gal (lang, UK)</translation>
    </message>
    <message>
        <source>tons/gal (long US)</source>
        <extracomment>category 17</extracomment>
        <translation>Tonnen/gal (lang, US)</translation>
    </message>
    <message>
        <source>tons/gal (short UK)</source>
        <extracomment>category 17</extracomment>
        <translation>Tonnen/gal (kurz, UK)</translation>
    </message>
    <message>
        <source>tons/gal (short US)</source>
        <extracomment>category 17</extracomment>
        <translation>Tonnen/gal (kurz, US)</translation>
    </message>
    <message>
        <source>aluminum</source>
        <extracomment>category 17</extracomment>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>copper</source>
        <extracomment>category 17</extracomment>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>category 17</extracomment>
        <translation>Gold</translation>
    </message>
    <message>
        <source>iron</source>
        <extracomment>category 17</extracomment>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>lead</source>
        <extracomment>category 17</extracomment>
        <translation>Blei</translation>
    </message>
    <message>
        <source>silver</source>
        <extracomment>category 17</extracomment>
        <translation>Silber</translation>
    </message>
    <message>
        <source>water</source>
        <extracomment>category 17</extracomment>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>m/s²</source>
        <extracomment>category 18</extracomment>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>centigal</source>
        <extracomment>category 18</extracomment>
        <translation>Centigal</translation>
    </message>
    <message>
        <source>cm/s²</source>
        <extracomment>category 18</extracomment>
        <translation>cm/s²</translation>
    </message>
    <message>
        <source>decigal</source>
        <extracomment>category 18</extracomment>
        <translation>Decigal</translation>
    </message>
    <message>
        <source>dm/s²</source>
        <extracomment>category 18</extracomment>
        <translation>dm/s²</translation>
    </message>
    <message>
        <source>dam/s²</source>
        <extracomment>category 18</extracomment>
        <translation>dam/s²</translation>
    </message>
    <message>
        <source>ft/s²</source>
        <extracomment>category 18</extracomment>
        <translation>ft/s²</translation>
    </message>
    <message>
        <source>g-unit</source>
        <extracomment>category 18</extracomment>
        <translation>g-Einheit</translation>
    </message>
    <message>
        <source>gal</source>
        <extracomment>category 18</extracomment>
        <translation>gal</translation>
    </message>
    <message>
        <source>galileo</source>
        <extracomment>category 18</extracomment>
        <translation>Galileo</translation>
    </message>
    <message>
        <source>gn</source>
        <extracomment>category 18</extracomment>
        <translation>gn</translation>
    </message>
    <message>
        <source>grav</source>
        <extracomment>category 18</extracomment>
        <translation>grav</translation>
    </message>
    <message>
        <source>hm/s²</source>
        <extracomment>category 18</extracomment>
        <translation>hm/s²</translation>
    </message>
    <message>
        <source>in/s²</source>
        <extracomment>category 18</extracomment>
        <translation>in/s²</translation>
    </message>
    <message>
        <source>km/h s</source>
        <extracomment>category 18</extracomment>
        <translation>km/h s</translation>
    </message>
    <message>
        <source>km/s²</source>
        <extracomment>category 18</extracomment>
        <translation>km/s²</translation>
    </message>
    <message>
        <source>mi/h min</source>
        <extracomment>category 18</extracomment>
        <translation>mi/h min</translation>
    </message>
    <message>
        <source>mi/h s</source>
        <extracomment>category 18</extracomment>
        <translation>mi/h s</translation>
    </message>
    <message>
        <source>mi/s²</source>
        <extracomment>category 18</extracomment>
        <translation>mi/s²</translation>
    </message>
    <message>
        <source>milligal</source>
        <extracomment>category 18</extracomment>
        <translation>Milligal</translation>
    </message>
    <message>
        <source>mm/s²</source>
        <extracomment>category 18</extracomment>
        <translation>mm/s²</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>US</source>
        <extracomment>clothing sizes</extracomment>
        <translation>US</translation>
    </message>
    <message>
        <source>UK</source>
        <extracomment>clothing sizes</extracomment>
        <translation>UK</translation>
    </message>
    <message>
        <source>FR</source>
        <extracomment>clothing sizes</extracomment>
        <translation>FR</translation>
    </message>
    <message>
        <source>IT</source>
        <extracomment>clothing sizes</extracomment>
        <translation>IT</translation>
    </message>
    <message>
        <source>DE</source>
        <extracomment>clothing sizes</extracomment>
        <translation>DE</translation>
    </message>
    <message>
        <source>AU</source>
        <extracomment>clothing sizes</extracomment>
        <translation>AU</translation>
    </message>
    <message>
        <source>JP</source>
        <extracomment>clothing sizes</extracomment>
        <translation>JP</translation>
    </message>
    <message>
        <source>Europe</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Körpergröße</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Körpergröße (cm)</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Australia</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Australien</translation>
    </message>
    <message>
        <source>International</source>
        <extracomment>clothing sizes</extracomment>
        <translation>International</translation>
    </message>
    <message>
        <source>Japan</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Type A</source>
        <extracomment>socket types</extracomment>
        <translation>Typ A</translation>
    </message>
    <message>
        <source>Type B</source>
        <extracomment>socket types</extracomment>
        <translation>Typ B</translation>
    </message>
    <message>
        <source>Type C</source>
        <extracomment>socket types</extracomment>
        <translation>Typ C</translation>
    </message>
    <message>
        <source>Type D</source>
        <extracomment>socket types</extracomment>
        <translation>Typ D</translation>
    </message>
    <message>
        <source>Type E</source>
        <extracomment>socket types</extracomment>
        <translation>Typ E</translation>
    </message>
    <message>
        <source>Type F</source>
        <extracomment>socket types</extracomment>
        <translation>Typ F</translation>
    </message>
    <message>
        <source>Type G</source>
        <extracomment>socket types</extracomment>
        <translation>Typ G</translation>
    </message>
    <message>
        <source>Type H</source>
        <extracomment>socket types</extracomment>
        <translation>Typ H</translation>
    </message>
    <message>
        <source>Type I</source>
        <extracomment>socket types</extracomment>
        <translation>Typ I</translation>
    </message>
    <message>
        <source>Type J</source>
        <extracomment>socket types</extracomment>
        <translation>Typ J</translation>
    </message>
    <message>
        <source>Type K</source>
        <extracomment>socket types</extracomment>
        <translation>Typ K</translation>
    </message>
    <message>
        <source>Type L</source>
        <extracomment>socket types</extracomment>
        <translation>Typ L</translation>
    </message>
    <message>
        <source>Type M</source>
        <extracomment>socket types</extracomment>
        <translation>Typ M</translation>
    </message>
</context>
</TS>
