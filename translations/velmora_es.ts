<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Strings</name>
    <message>
        <source>From:</source>
        <extracomment>string 3</extracomment>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>string 4</extracomment>
        <translation>A:</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>string 31</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>(Unlimited)</source>
        <extracomment>string 100</extracomment>
        <translation>(Ilimitado)</translation>
    </message>
    <message>
        <source>Velmora Standard</source>
        <extracomment>string 128</extracomment>
        <translation>Velmora Standard</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>string 40009</extracomment>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>string 40090</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>string 59280</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>string 59281</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>string 59282</extracomment>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Unit</source>
        <extracomment>string 59283</extracomment>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <extracomment>string 59290</extracomment>
        <translation>%1 unidad</translation>
    </message>
    <message>
        <source>%1 results</source>
        <extracomment>string 59291</extracomment>
        <translation>%1 resultados</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>string 59292</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>string 59293</extracomment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>string 59294</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. The file there stays as it was.</source>
        <extracomment>string 3543</extracomment>
        <translation>No se pudieron guardar los ajustes en %1: %2. El archivo queda como estaba.</translation>
    </message>
    <message>
        <source>%1, line %2: a key more than %3 levels deep is left out of the settings.</source>
        <extracomment>string 3544</extracomment>
        <translation>%1, línea %2: se omite de los ajustes una clave de más de %3 niveles.</translation>
    </message>
    <message>
        <source>Copy </source>
        <extracomment>string 10</extracomment>
        <translation>Copiar </translation>
    </message>
    <message>
        <source>The currency exchange rate file does not exist. Please download the latest version from </source>
        <extracomment>string 21</extracomment>
        <translation>El archivo de tipos de cambio no existe. Descargue la última versión de </translation>
    </message>
    <message>
        <source>Download is about to begin. Please make sure an Internet connection is connected and ready.</source>
        <extracomment>string 22</extracomment>
        <translation>La descarga está a punto de comenzar. Compruebe que la conexión a Internet está activa.</translation>
    </message>
    <message>
        <source>Rate File has been successfully downloaded.</source>
        <extracomment>string 23</extracomment>
        <translation>El archivo de tipos se ha descargado correctamente.</translation>
    </message>
    <message>
        <source>Rate File download has failed!</source>
        <extracomment>string 24</extracomment>
        <translation>¡No se ha podido descargar el archivo de tipos!</translation>
    </message>
    <message>
        <source>Unable to load the rate file. Please install the latest version of Velmora Standard.</source>
        <extracomment>string 26</extracomment>
        <translation>No se puede cargar el archivo de tipos. Instale la última versión de Velmora Standard.</translation>
    </message>
    <message>
        <source>The rate file that came with the program</source>
        <extracomment>string 290</extracomment>
        <translation>El archivo de tipos incluido con el programa</translation>
    </message>
    <message>
        <source>The rate file in your documents folder</source>
        <extracomment>string 291</extracomment>
        <translation>El archivo de tipos de su carpeta de documentos</translation>
    </message>
    <message>
        <source>Downloaded from </source>
        <extracomment>string 292</extracomment>
        <translation>Descargado de </translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>string 293</extracomment>
        <translation>Importe</translation>
    </message>
    <message>
        <source>no rate</source>
        <extracomment>string 3545</extracomment>
        <translation>sin tipo</translation>
    </message>
    <message>
        <source>%1, rate %2, %3</source>
        <extracomment>string 3547</extracomment>
        <translation>%1, tasa %2, %3</translation>
    </message>
    <message>
        <source>Invalid value.</source>
        <extracomment>string 12</extracomment>
        <translation>Valor no válido.</translation>
    </message>
    <message>
        <source>Total to pay: %.02f
</source>
        <extracomment>string 15</extracomment>
        <translation>Total a pagar: %.02f
</translation>
    </message>
    <message>
        <source>Tip amount: %.02f
</source>
        <extracomment>string 16</extracomment>
        <translation>Propina: %.02f
</translation>
    </message>
    <message>
        <source>Total per person: %.02f</source>
        <extracomment>string 17</extracomment>
        <translation>Total por persona: %.02f</translation>
    </message>
    <message>
        <source>Windchill: %s</source>
        <extracomment>string 18</extracomment>
        <translation>Sensación térmica: %s</translation>
    </message>
    <message>
        <source>Circumference</source>
        <extracomment>string 200</extracomment>
        <translation>Circunferencia</translation>
    </message>
    <message>
        <source>Area</source>
        <extracomment>string 201</extracomment>
        <translation>Área</translation>
    </message>
    <message>
        <source>Arc Length</source>
        <extracomment>string 202</extracomment>
        <translation>Longitud de arco</translation>
    </message>
    <message>
        <source>Degree/Radian Conversion</source>
        <extracomment>string 203</extracomment>
        <translation>Conversión grados/radianes</translation>
    </message>
    <message>
        <source>sin (x)</source>
        <extracomment>string 204</extracomment>
        <translation>sen (x)</translation>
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
        <translation>Volumen del cilindro</translation>
    </message>
    <message>
        <source>Cylinder Surface Area</source>
        <extracomment>string 211</extracomment>
        <translation>Superficie del cilindro</translation>
    </message>
    <message>
        <source>Cone Volume</source>
        <extracomment>string 212</extracomment>
        <translation>Volumen del cono</translation>
    </message>
    <message>
        <source>Sphere Volume</source>
        <extracomment>string 213</extracomment>
        <translation>Volumen de la esfera</translation>
    </message>
    <message>
        <source>Sphere Surface Area</source>
        <extracomment>string 214</extracomment>
        <translation>Superficie de la esfera</translation>
    </message>
    <message>
        <source>Degree</source>
        <extracomment>string 220</extracomment>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Radian</source>
        <extracomment>string 221</extracomment>
        <translation>Radián</translation>
    </message>
    <message>
        <source>Volts using Watts and Ohms</source>
        <extracomment>string 250</extracomment>
        <translation>Voltios con vatios y ohmios</translation>
    </message>
    <message>
        <source>Volts using Watts and Amperes</source>
        <extracomment>string 251</extracomment>
        <translation>Voltios con vatios y amperios</translation>
    </message>
    <message>
        <source>Volts using Amperes and Ohms</source>
        <extracomment>string 252</extracomment>
        <translation>Voltios con amperios y ohmios</translation>
    </message>
    <message>
        <source>Ohms using Volts and Amperes</source>
        <extracomment>string 253</extracomment>
        <translation>Ohmios con voltios y amperios</translation>
    </message>
    <message>
        <source>Ohms using Volts and Watts</source>
        <extracomment>string 254</extracomment>
        <translation>Ohmios con voltios y vatios</translation>
    </message>
    <message>
        <source>Ohms using Watts and Amperes</source>
        <extracomment>string 255</extracomment>
        <translation>Ohmios con vatios y amperios</translation>
    </message>
    <message>
        <source>Amperes using Volts and Ohms</source>
        <extracomment>string 256</extracomment>
        <translation>Amperios con voltios y ohmios</translation>
    </message>
    <message>
        <source>Amperes using Watts and Volts</source>
        <extracomment>string 257</extracomment>
        <translation>Amperios con vatios y voltios</translation>
    </message>
    <message>
        <source>Amperes using Watts and Ohms</source>
        <extracomment>string 258</extracomment>
        <translation>Amperios con vatios y ohmios</translation>
    </message>
    <message>
        <source>Watts using Volts and Amperes</source>
        <extracomment>string 259</extracomment>
        <translation>Vatios con voltios y amperios</translation>
    </message>
    <message>
        <source>Watts using Amperes and Ohms</source>
        <extracomment>string 260</extracomment>
        <translation>Vatios con amperios y ohmios</translation>
    </message>
    <message>
        <source>Watts using Volts and Ohms</source>
        <extracomment>string 261</extracomment>
        <translation>Vatios con voltios y ohmios</translation>
    </message>
    <message>
        <source>Rectangle Area</source>
        <extracomment>string 300</extracomment>
        <translation>Área del rectángulo</translation>
    </message>
    <message>
        <source>Rectangle Perimeter</source>
        <extracomment>string 301</extracomment>
        <translation>Perímetro del rectángulo</translation>
    </message>
    <message>
        <source>Rectangular Prism Volume</source>
        <extracomment>string 302</extracomment>
        <translation>Volumen del ortoedro</translation>
    </message>
    <message>
        <source>Rectangular Prism Surface Area</source>
        <extracomment>string 303</extracomment>
        <translation>Superficie del ortoedro</translation>
    </message>
    <message>
        <source>Triangle Area</source>
        <extracomment>string 304</extracomment>
        <translation>Área del triángulo</translation>
    </message>
    <message>
        <source>Pyramid Volume (Rectangular Base)</source>
        <extracomment>string 305</extracomment>
        <translation>Volumen de pirámide (base rectangular)</translation>
    </message>
    <message>
        <source>Metric</source>
        <extracomment>string 372</extracomment>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <extracomment>string 373</extracomment>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Starvation</source>
        <extracomment>string 380</extracomment>
        <translation>Desnutrición</translation>
    </message>
    <message>
        <source>Anoretic</source>
        <extracomment>string 381</extracomment>
        <translation>Anorexia</translation>
    </message>
    <message>
        <source>Underweight</source>
        <extracomment>string 382</extracomment>
        <translation>Bajo peso</translation>
    </message>
    <message>
        <source>Ideal</source>
        <extracomment>string 383</extracomment>
        <translation>Peso ideal</translation>
    </message>
    <message>
        <source>Overweight</source>
        <extracomment>string 384</extracomment>
        <translation>Sobrepeso</translation>
    </message>
    <message>
        <source>Obese</source>
        <extracomment>string 385</extracomment>
        <translation>Obesidad</translation>
    </message>
    <message>
        <source>Morbidly obese</source>
        <extracomment>string 386</extracomment>
        <translation>Obesidad mórbida</translation>
    </message>
    <message>
        <source>Result: </source>
        <extracomment>string 3500</extracomment>
        <translation>Resultado: </translation>
    </message>
    <message>
        <source>Volt: %s</source>
        <extracomment>string 3501</extracomment>
        <translation>Voltios: %s</translation>
    </message>
    <message>
        <source>Ohm: %s</source>
        <extracomment>string 3502</extracomment>
        <translation>Ohmios: %s</translation>
    </message>
    <message>
        <source>Amphere: %s</source>
        <extracomment>string 3503</extracomment>
        <translation>Amperios: %s</translation>
    </message>
    <message>
        <source>Watt: %s</source>
        <extracomment>string 3504</extracomment>
        <translation>Vatios: %s</translation>
    </message>
    <message>
        <source>BMI: </source>
        <extracomment>string 3505</extracomment>
        <translation>IMC: </translation>
    </message>
    <message>
        <source>The number is too large.</source>
        <extracomment>string 20</extracomment>
        <translation>El número es demasiado grande.</translation>
    </message>
    <message>
        <source>Decimal</source>
        <extracomment>string 3100</extracomment>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Degree/Minute/Second</source>
        <extracomment>string 3101</extracomment>
        <translation>Grado/minuto/segundo</translation>
    </message>
    <message>
        <source>Product </source>
        <extracomment>string 3520</extracomment>
        <translation>Producto </translation>
    </message>
    <message>
        <source> for </source>
        <extracomment>string 3521</extracomment>
        <translation> por </translation>
    </message>
    <message>
        <source>International dialing codes</source>
        <extracomment>string 3000</extracomment>
        <translation>Prefijos internacionales</translation>
    </message>
    <message>
        <source>City area codes</source>
        <extracomment>string 3001</extracomment>
        <translation>Prefijos de ciudades</translation>
    </message>
    <message>
        <source>Worldwide emergency numbers</source>
        <extracomment>string 3002</extracomment>
        <translation>Números de emergencia del mundo</translation>
    </message>
    <message>
        <source>Country/Region codes</source>
        <extracomment>string 3003</extracomment>
        <translation>Códigos de país y región</translation>
    </message>
    <message>
        <source>Sales tax/VAT rates</source>
        <extracomment>string 3004</extracomment>
        <translation>Impuestos sobre ventas e IVA</translation>
    </message>
    <message>
        <source>Clothing care labels</source>
        <extracomment>string 3005</extracomment>
        <translation>Símbolos de cuidado de la ropa</translation>
    </message>
    <message>
        <source>Names of large numbers</source>
        <extracomment>string 3006</extracomment>
        <translation>Nombres de números grandes</translation>
    </message>
    <message>
        <source>Digital display standards</source>
        <extracomment>string 3007</extracomment>
        <translation>Formatos de pantalla digital</translation>
    </message>
    <message>
        <source>TV system and DVD regions</source>
        <extracomment>string 3008</extracomment>
        <translation>Sistemas de TV y regiones de DVD</translation>
    </message>
    <message>
        <source>World voltages and sockets</source>
        <extracomment>string 3009</extracomment>
        <translation>Tensiones y enchufes del mundo</translation>
    </message>
    <message>
        <source>American wire Gauge sizes</source>
        <extracomment>string 3010</extracomment>
        <translation>Calibres de cable americanos (AWG)</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <extracomment>string 3011</extracomment>
        <translation>Tallas de ropa</translation>
    </message>
    <message>
        <source>Cooking units</source>
        <extracomment>string 3012</extracomment>
        <translation>Medidas de cocina</translation>
    </message>
    <message>
        <source>Cannot find area code %d.</source>
        <extracomment>string 14</extracomment>
        <translation>No se encuentra el prefijo %d.</translation>
    </message>
    <message>
        <source>Cannot find IDD code %d.</source>
        <extracomment>string 25</extracomment>
        <translation>No se encuentra el prefijo internacional %d.</translation>
    </message>
    <message>
        <source>Emergency numbers are for reference only and are subject to changes without notice. Please contact local authority for the most current numbers.</source>
        <extracomment>string 27</extracomment>
        <translation>Los números de emergencia son solo orientativos y pueden cambiar sin previo aviso. Consulte a las autoridades locales para conocer los números vigentes.</translation>
    </message>
    <message>
        <source>Women Dress Sizes</source>
        <extracomment>string 110</extracomment>
        <translation>Vestidos de mujer</translation>
    </message>
    <message>
        <source>Women Shoe Sizes</source>
        <extracomment>string 111</extracomment>
        <translation>Calzado de mujer</translation>
    </message>
    <message>
        <source>Women Hosiery Sizes</source>
        <extracomment>string 112</extracomment>
        <translation>Medias de mujer</translation>
    </message>
    <message>
        <source>Men Shirt Sizes</source>
        <extracomment>string 113</extracomment>
        <translation>Camisas de hombre</translation>
    </message>
    <message>
        <source>Men Shoe Sizes</source>
        <extracomment>string 114</extracomment>
        <translation>Calzado de hombre</translation>
    </message>
    <message>
        <source>Girl Shoe Sizes</source>
        <extracomment>string 115</extracomment>
        <translation>Calzado de niña</translation>
    </message>
    <message>
        <source>Boy Shoe Sizes</source>
        <extracomment>string 116</extracomment>
        <translation>Calzado de niño</translation>
    </message>
    <message>
        <source>Children Clothing Sizes</source>
        <extracomment>string 117</extracomment>
        <translation>Ropa infantil</translation>
    </message>
    <message>
        <source>Infant Clothing Sizes</source>
        <extracomment>string 118</extracomment>
        <translation>Ropa de bebé</translation>
    </message>
    <message>
        <source>Women Bra Sizes</source>
        <extracomment>string 119</extracomment>
        <translation>Sujetadores</translation>
    </message>
    <message>
        <source>Men Suit/Coat Sizes</source>
        <extracomment>string 120</extracomment>
        <translation>Trajes y abrigos de hombre</translation>
    </message>
    <message>
        <source>Canada</source>
        <extracomment>string 280</extracomment>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>USA</source>
        <extracomment>string 281</extracomment>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>Europe</source>
        <extracomment>string 282</extracomment>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Last Update: Apr 1, 2025</source>
        <extracomment>string 285</extracomment>
        <translation>Actualizado: 1 abr. 2025</translation>
    </message>
    <message>
        <source>Last Update: Jan 1, 2025</source>
        <extracomment>string 286</extracomment>
        <translation>Actualizado: 1 ene. 2025</translation>
    </message>
    <message>
        <source>Last Update: Aug 1, 2025</source>
        <extracomment>string 287</extracomment>
        <translation>Actualizado: 1 ago. 2025</translation>
    </message>
    <message>
        <source>Metric Measures</source>
        <extracomment>string 350</extracomment>
        <translation>Medidas métricas</translation>
    </message>
    <message>
        <source>Fluid Measures (US)</source>
        <extracomment>string 351</extracomment>
        <translation>Medidas de líquidos (EE. UU.)</translation>
    </message>
    <message>
        <source>Dry Measures (US)</source>
        <extracomment>string 352</extracomment>
        <translation>Medidas de áridos (EE. UU.)</translation>
    </message>
    <message>
        <source>Oven Temperatures</source>
        <extracomment>string 353</extracomment>
        <translation>Temperaturas del horno</translation>
    </message>
    <message>
        <source>TV Systems</source>
        <extracomment>string 360</extracomment>
        <translation>Sistemas de televisión</translation>
    </message>
    <message>
        <source>DVD Region Codes</source>
        <extracomment>string 361</extracomment>
        <translation>Códigos de región DVD</translation>
    </message>
    <message>
        <source>(All Labels)</source>
        <extracomment>string 11</extracomment>
        <translation>(Todos los símbolos)</translation>
    </message>
    <message>
        <source>World Voltage &amp; Socket Reference</source>
        <extracomment>string 370</extracomment>
        <translation>Tensiones y enchufes por país</translation>
    </message>
    <message>
        <source>Socket Reference</source>
        <extracomment>string 371</extracomment>
        <translation>Tipos de enchufe</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <extracomment>string 3540</extracomment>
        <translation>Todo el mundo</translation>
    </message>
    <message>
        <source>GSM Emergency: 112</source>
        <extracomment>string 3541</extracomment>
        <translation>Emergencias GSM: 112</translation>
    </message>
    <message>
        <source>Satellite Emergency: 767</source>
        <extracomment>string 3542</extracomment>
        <translation>Emergencias por satélite: 767</translation>
    </message>
    <message>
        <source>The data file %1 could not be read: it is larger than 1 MiB.</source>
        <extracomment>string 3546</extracomment>
        <translation>No se pudo leer el archivo de datos %1: ocupa más de 1 MiB.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Menu</source>
        <extracomment>menu 128; menu 107; menu 108; menu 116</extracomment>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Swap Unit</source>
        <extracomment>menu 128</extracomment>
        <translation>Intercambiar unidades</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>menu 128</extracomment>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Number Base</source>
        <extracomment>menu 128</extracomment>
        <translation>Bases numéricas</translation>
    </message>
    <message>
        <source>Decimal/Sexagesimal</source>
        <extracomment>menu 128</extracomment>
        <translation>Decimal/sexagesimal</translation>
    </message>
    <message>
        <source>Currency</source>
        <extracomment>menu 128</extracomment>
        <translation>Divisas</translation>
    </message>
    <message>
        <source>Euro Fixed Rates</source>
        <extracomment>menu 128</extracomment>
        <translation>Tipos fijos del euro</translation>
    </message>
    <message>
        <source>Prices For Comparison</source>
        <extracomment>menu 128</extracomment>
        <translation>Comparar precios</translation>
    </message>
    <message>
        <source>References</source>
        <extracomment>menu 128</extracomment>
        <translation>Referencias</translation>
    </message>
    <message>
        <source>Calculations</source>
        <extracomment>menu 128</extracomment>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Circle Related</source>
        <extracomment>menu 128</extracomment>
        <translation>Círculo y trigonometría</translation>
    </message>
    <message>
        <source>Area/Volume</source>
        <extracomment>menu 128</extracomment>
        <translation>Área/volumen</translation>
    </message>
    <message>
        <source>Electrical Units</source>
        <extracomment>menu 128</extracomment>
        <translation>Magnitudes eléctricas</translation>
    </message>
    <message>
        <source>Days Between Dates</source>
        <extracomment>menu 128</extracomment>
        <translation>Días entre fechas</translation>
    </message>
    <message>
        <source>Windchill</source>
        <extracomment>menu 128</extracomment>
        <translation>Sensación térmica</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <extracomment>menu 128</extracomment>
        <translation>Índice de masa corporal</translation>
    </message>
    <message>
        <source>Tip Calculator</source>
        <extracomment>menu 128</extracomment>
        <translation>Calculadora de propinas</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>menu 128; menu 107</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy To Value</source>
        <extracomment>menu 128</extracomment>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>menu 128; menu 107; menu 108</extracomment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Find Unit	Ctrl+F</source>
        <extracomment>menu 128</extracomment>
        <translation>Buscar unidad	Ctrl+F</translation>
    </message>
    <message>
        <source>All Units	Ctrl+L</source>
        <extracomment>menu 128</extracomment>
        <translation>Todas las unidades	Ctrl+L</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>menu 128</extracomment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>menu 128</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>menu 128</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Swap Currency</source>
        <extracomment>menu 107</extracomment>
        <translation>Intercambiar divisas</translation>
    </message>
    <message>
        <source>About Rates</source>
        <extracomment>menu 107</extracomment>
        <translation>Acerca de los tipos</translation>
    </message>
    <message>
        <source>Download Rates</source>
        <extracomment>menu 107</extracomment>
        <translation>Descargar tipos</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>menu 107</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Decimal</source>
        <extracomment>menu 108</extracomment>
        <translation>Copiar decimal</translation>
    </message>
    <message>
        <source>Copy Hexadecimal</source>
        <extracomment>menu 108</extracomment>
        <translation>Copiar hexadecimal</translation>
    </message>
    <message>
        <source>Copy Octal</source>
        <extracomment>menu 108</extracomment>
        <translation>Copiar octal</translation>
    </message>
    <message>
        <source>Copy Binary</source>
        <extracomment>menu 108</extracomment>
        <translation>Copiar binario</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>menu 116</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find Again</source>
        <extracomment>menu 116</extracomment>
        <translation>Buscar siguiente</translation>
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
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>dialog 132</comment>
        <translation>A:</translation>
    </message>
    <message>
        <source>Digit grouping</source>
        <comment>dialog 104</comment>
        <translation>Agrupar dígitos</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <comment>dialog 104</comment>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>(exclude monetary values)</source>
        <comment>dialog 104</comment>
        <translation>(excepto importes)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>dialog 100</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Velmora Standard</source>
        <comment>dialog 100</comment>
        <translation>Velmora Standard</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>dialog 100</comment>
        <translation>Versión</translation>
    </message>
    <message>
        <source>© 2026 Velmora&#xa0;Software&#xa0;Works. All rights reserved.</source>
        <comment>dialog 100</comment>
        <translation>© 2026 Velmora&#xa0;Software&#xa0;Works. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>www.velmora.example</source>
        <comment>dialog 100</comment>
        <translation>www.velmora.example</translation>
    </message>
    <message>
        <source>Find Unit</source>
        <extracomment>dialog 133</extracomment>
        <translation>Buscar unidad</translation>
    </message>
    <message>
        <source>Find:</source>
        <comment>dialog 133</comment>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>All Units</source>
        <extracomment>dialog 134</extracomment>
        <translation>Todas las unidades</translation>
    </message>
    <message>
        <source>From currency:</source>
        <comment>dialog 106</comment>
        <translation>Divisa de origen:</translation>
    </message>
    <message>
        <source>To currencies:</source>
        <comment>dialog 106</comment>
        <translation>Divisas de destino:</translation>
    </message>
    <message>
        <source>Last updated:</source>
        <comment>dialog 109</comment>
        <translation>Última actualización:</translation>
    </message>
    <message>
        <source>Exchange rates are nominal quotations — neither buying nor selling rates — and are intended for reference purpose. Rates available from financial institutions will differ.</source>
        <comment>dialog 109</comment>
        <translation>Los tipos de cambio son cotizaciones de referencia —ni de compra ni de venta— y solo son orientativos. Las entidades financieras aplican otros tipos.</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <comment>dialog 111</comment>
        <translation>Calcular:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <comment>dialog 111</comment>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <comment>dialog 111</comment>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>Height:</source>
        <comment>dialog 111</comment>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>pi value:</source>
        <comment>dialog 111</comment>
        <translation>Valor de pi:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <comment>dialog 113</comment>
        <translation>Calcular:</translation>
    </message>
    <message>
        <source>Base:</source>
        <comment>dialog 113</comment>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Width:</source>
        <comment>dialog 113</comment>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <comment>dialog 113</comment>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <comment>dialog 112</comment>
        <translation>Calcular:</translation>
    </message>
    <message>
        <source>Watt:</source>
        <comment>dialog 112</comment>
        <translation>Vatios:</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <comment>dialog 112</comment>
        <translation>Tensión:</translation>
    </message>
    <message>
        <source>Ohm:</source>
        <comment>dialog 112</comment>
        <translation>Ohmios:</translation>
    </message>
    <message>
        <source>Ampere:</source>
        <comment>dialog 112</comment>
        <translation>Amperios:</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>dialog 110</comment>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>dialog 110</comment>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Days:</source>
        <comment>dialog 110</comment>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <comment>dialog 115</comment>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Wind Speed:</source>
        <comment>dialog 115</comment>
        <translation>Velocidad del viento:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <comment>dialog 123</comment>
        <translation>Sistema:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <comment>dialog 123</comment>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>kg</source>
        <comment>dialog 123</comment>
        <translation>kg</translation>
    </message>
    <message>
        <source>Height:</source>
        <comment>dialog 123</comment>
        <translation>Estatura:</translation>
    </message>
    <message>
        <source>m</source>
        <comment>dialog 123</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>Amount:</source>
        <comment>dialog 124</comment>
        <translation>Importe:</translation>
    </message>
    <message>
        <source>Tip percentage (%):</source>
        <comment>dialog 124</comment>
        <translation>Propina (%):</translation>
    </message>
    <message>
        <source>Number of people:</source>
        <comment>dialog 124</comment>
        <translation>Número de personas:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <comment>dialog 103</comment>
        <translation>Decimal:</translation>
    </message>
    <message>
        <source>Hexadecimal:</source>
        <comment>dialog 103</comment>
        <translation>Hexadecimal:</translation>
    </message>
    <message>
        <source>Octal:</source>
        <comment>dialog 103</comment>
        <translation>Octal:</translation>
    </message>
    <message>
        <source>Binary:</source>
        <comment>dialog 103</comment>
        <translation>Binario:</translation>
    </message>
    <message>
        <source>Convert from:</source>
        <comment>dialog 130</comment>
        <translation>Convertir desde:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <comment>dialog 130</comment>
        <translation>Decimal:</translation>
    </message>
    <message>
        <source>Sexagesimal:</source>
        <comment>dialog 130</comment>
        <translation>Sexagesimal:</translation>
    </message>
    <message>
        <source>Price:</source>
        <comment>dialog 119</comment>
        <translation>Precio:</translation>
    </message>
    <message>
        <source>Quantity/Weight:</source>
        <comment>dialog 119</comment>
        <translation>Cantidad/peso:</translation>
    </message>
    <message>
        <source>Product name:</source>
        <comment>dialog 119</comment>
        <translation>Nombre del producto:</translation>
    </message>
    <message>
        <source>Find code:</source>
        <comment>dialog 116</comment>
        <translation>Buscar prefijo:</translation>
    </message>
    <message>
        <source>Canadian Sales Tax Info:</source>
        <comment>dialog 121</comment>
        <translation>Impuestos en Canadá:</translation>
    </message>
    <message>
        <source>US Sales Tax Info:</source>
        <comment>dialog 121</comment>
        <translation>Impuestos en EE. UU.:</translation>
    </message>
    <message>
        <source>European VAT Info:</source>
        <comment>dialog 121</comment>
        <translation>IVA en Europa:</translation>
    </message>
    <message>
        <source>Tax rates are for reference only. Please consult the local government for latest rates.</source>
        <comment>dialog 121</comment>
        <translation>Tipos solo orientativos. Consulte los vigentes a las autoridades locales.</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>Temperature</source>
        <extracomment>category 0</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Mass</source>
        <extracomment>category 1</extracomment>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>category 2</extracomment>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>category 3</extracomment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Area</source>
        <extracomment>category 4</extracomment>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>category 5</extracomment>
        <translation>Informática</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>category 6</extracomment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>category 7</extracomment>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Torque</source>
        <extracomment>category 8</extracomment>
        <translation>Par</translation>
    </message>
    <message>
        <source>Force</source>
        <extracomment>category 9</extracomment>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Pressure</source>
        <extracomment>category 10</extracomment>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>category 11</extracomment>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Astronomical</source>
        <extracomment>category 12</extracomment>
        <translation>Astronomía</translation>
    </message>
    <message>
        <source>Frequency</source>
        <extracomment>category 13</extracomment>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Flow Rate (Volume)</source>
        <extracomment>category 14</extracomment>
        <translation>Caudal volumétrico</translation>
    </message>
    <message>
        <source>Flow Rate (Mass)</source>
        <extracomment>category 15</extracomment>
        <translation>Caudal másico</translation>
    </message>
    <message>
        <source>Fuel Consumption</source>
        <extracomment>category 16</extracomment>
        <translation>Consumo de combustible</translation>
    </message>
    <message>
        <source>Density</source>
        <extracomment>category 17</extracomment>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <extracomment>category 18</extracomment>
        <translation>Aceleración</translation>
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
        <translation>quilates (cortos)</translation>
    </message>
    <message>
        <source>tons (UK)</source>
        <extracomment>category 1</extracomment>
        <translation>toneladas (UK)</translation>
    </message>
    <message>
        <source>tons (US)</source>
        <extracomment>category 1</extracomment>
        <translation>toneladas (US)</translation>
    </message>
    <message>
        <source>grain</source>
        <extracomment>category 1</extracomment>
        <translation>grano</translation>
    </message>
    <message>
        <source>dram</source>
        <extracomment>category 1</extracomment>
        <translation>dracma</translation>
    </message>
    <message>
        <source>hundredweight (UK-long)</source>
        <extracomment>category 1</extracomment>
        <translation>quintal (UK, largo)</translation>
    </message>
    <message>
        <source>hundredweight (US-short)</source>
        <extracomment>category 1</extracomment>
        <translation>quintal (US, corto)</translation>
    </message>
    <message>
        <source>microgram</source>
        <extracomment>category 1</extracomment>
        <translation>microgramo</translation>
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
        <translation>tael (oro)</translation>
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
        <translation>mi (náutica, US)</translation>
    </message>
    <message>
        <source>mi (nautical, UK)</source>
        <extracomment>category 2</extracomment>
        <translation>mi (náutica, UK)</translation>
    </message>
    <message>
        <source>mi (statute)</source>
        <extracomment>category 2</extracomment>
        <translation>mi (terrestre)</translation>
    </message>
    <message>
        <source>bamboo</source>
        <extracomment>category 2</extracomment>
        <translation>bambú</translation>
    </message>
    <message>
        <source>light second</source>
        <extracomment>category 2; category 12</extracomment>
        <translation>segundo luz</translation>
    </message>
    <message>
        <source>nm</source>
        <extracomment>category 2</extracomment>
        <translation>nm</translation>
    </message>
    <message>
        <source>quadrant</source>
        <extracomment>category 2</extracomment>
        <translation>cuadrante</translation>
    </message>
    <message>
        <source>league</source>
        <extracomment>category 2</extracomment>
        <translation>legua</translation>
    </message>
    <message>
        <source>league (nautical)</source>
        <extracomment>category 2</extracomment>
        <translation>legua marina</translation>
    </message>
    <message>
        <source>micrometre</source>
        <extracomment>category 2</extracomment>
        <translation>micrómetro</translation>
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
        <translation>gal (seco, US)</translation>
    </message>
    <message>
        <source>qt (US)</source>
        <extracomment>category 3</extracomment>
        <translation>qt (US)</translation>
    </message>
    <message>
        <source>qt (Dry US)</source>
        <extracomment>category 3</extracomment>
        <translation>qt (seco, US)</translation>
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
        <translation>taza (US)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <extracomment>category 3</extracomment>
        <translation>cucharada (US)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <extracomment>category 3</extracomment>
        <translation>cucharadita (US)</translation>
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
        <translation>bushels (US)</translation>
    </message>
    <message>
        <source>bushels (UK)</source>
        <extracomment>category 3</extracomment>
        <translation>bushels (UK)</translation>
    </message>
    <message>
        <source>barrels (oil)</source>
        <extracomment>category 3</extracomment>
        <translation>barriles (petróleo)</translation>
    </message>
    <message>
        <source>board foot</source>
        <extracomment>category 3</extracomment>
        <translation>pie tablar</translation>
    </message>
    <message>
        <source>cord foot (timber)</source>
        <extracomment>category 3</extracomment>
        <translation>pie de cuerda (madera)</translation>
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
        <translation>hectáreas</translation>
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
        <translation>acres</translation>
    </message>
    <message>
        <source>yard²</source>
        <extracomment>category 4</extracomment>
        <translation>yarda²</translation>
    </message>
    <message>
        <source>yard² (survey)</source>
        <extracomment>category 4</extracomment>
        <translation>yarda² (agrimensura)</translation>
    </message>
    <message>
        <source>mm²</source>
        <extracomment>category 4</extracomment>
        <translation>mm²</translation>
    </message>
    <message>
        <source>acres (commerical)</source>
        <extracomment>category 4</extracomment>
        <translation>acres (comerciales)</translation>
    </message>
    <message>
        <source>Bits</source>
        <extracomment>category 5</extracomment>
        <translation>bits</translation>
    </message>
    <message>
        <source>Bytes</source>
        <extracomment>category 5</extracomment>
        <translation>bytes</translation>
    </message>
    <message>
        <source>Kilobytes (KB)</source>
        <extracomment>category 5</extracomment>
        <translation>kilobytes (KB)</translation>
    </message>
    <message>
        <source>Megabytes (MB)</source>
        <extracomment>category 5</extracomment>
        <translation>megabytes (MB)</translation>
    </message>
    <message>
        <source>Gigabytes (GB)</source>
        <extracomment>category 5</extracomment>
        <translation>gigabytes (GB)</translation>
    </message>
    <message>
        <source>Terabytes</source>
        <extracomment>category 5</extracomment>
        <translation>terabytes</translation>
    </message>
    <message>
        <source>Petabytes</source>
        <extracomment>category 5</extracomment>
        <translation>petabytes</translation>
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
        <translation>mach</translation>
    </message>
    <message>
        <source>knot</source>
        <extracomment>category 6; calculator windchill</extracomment>
        <translation>nudo</translation>
    </message>
    <message>
        <source>speed of light (vacuum)</source>
        <extracomment>category 6</extracomment>
        <translation>velocidad de la luz (vacío)</translation>
    </message>
    <message>
        <source>speed of light (glass)</source>
        <extracomment>category 6</extracomment>
        <translation>velocidad de la luz (vidrio)</translation>
    </message>
    <message>
        <source>speed of light (air)</source>
        <extracomment>category 6</extracomment>
        <translation>velocidad de la luz (aire)</translation>
    </message>
    <message>
        <source>speed of light (water)</source>
        <extracomment>category 6</extracomment>
        <translation>velocidad de la luz (agua)</translation>
    </message>
    <message>
        <source>speed of light (ice)</source>
        <extracomment>category 6</extracomment>
        <translation>velocidad de la luz (hielo)</translation>
    </message>
    <message>
        <source>speed of sound (metal)</source>
        <extracomment>category 6</extracomment>
        <translation>velocidad del sonido (metal)</translation>
    </message>
    <message>
        <source>speed of sound (water)</source>
        <extracomment>category 6</extracomment>
        <translation>velocidad del sonido (agua)</translation>
    </message>
    <message>
        <source>ft/h</source>
        <extracomment>category 6</extracomment>
        <translation>ft/h</translation>
    </message>
    <message>
        <source>furlong/h (survey)</source>
        <extracomment>category 6</extracomment>
        <translation>furlong/h (agrimensura)</translation>
    </message>
    <message>
        <source>furlong/s (survey)</source>
        <extracomment>category 6</extracomment>
        <translation>furlong/s (agrimensura)</translation>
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
        <translation>caballo de fuerza (hp)</translation>
    </message>
    <message>
        <source>BTU/h (IT)</source>
        <extracomment>category 7</extracomment>
        <translation>BTU/h (IT)</translation>
    </message>
    <message>
        <source>joules/h</source>
        <extracomment>category 7</extracomment>
        <translation>julios/h</translation>
    </message>
    <message>
        <source>horsepower (PS-metric)</source>
        <extracomment>category 7</extracomment>
        <translation>caballo de vapor (CV, métrico)</translation>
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
        <translation>caballo de fuerza (eléctrico)</translation>
    </message>
    <message>
        <source>horsepower (water)</source>
        <extracomment>category 7</extracomment>
        <translation>caballo de fuerza (hidráulico)</translation>
    </message>
    <message>
        <source>joule/m</source>
        <extracomment>category 7</extracomment>
        <translation>julio/m</translation>
    </message>
    <message>
        <source>joule/s</source>
        <extracomment>category 7</extracomment>
        <translation>julio/s</translation>
    </message>
    <message>
        <source>calorie/h (IT)</source>
        <extracomment>category 7</extracomment>
        <translation>caloría/h (IT)</translation>
    </message>
    <message>
        <source>calorie/m (IT)</source>
        <extracomment>category 7</extracomment>
        <translation>caloría/m (IT)</translation>
    </message>
    <message>
        <source>calorie/s (IT)</source>
        <extracomment>category 7</extracomment>
        <translation>caloría/s (IT)</translation>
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
        <translation>tonelada de refrigeración</translation>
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
        <translation>dinas</translation>
    </message>
    <message>
        <source>decagram-f</source>
        <extracomment>category 9</extracomment>
        <translation>decagramo-f</translation>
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
        <translation>pondio</translation>
    </message>
    <message>
        <source>tons-f (long)</source>
        <extracomment>category 9</extracomment>
        <translation>toneladas-f (largas)</translation>
    </message>
    <message>
        <source>t-f</source>
        <extracomment>category 9</extracomment>
        <translation>t-f</translation>
    </message>
    <message>
        <source>tons-f (short)</source>
        <extracomment>category 9</extracomment>
        <translation>toneladas-f (cortas)</translation>
    </message>
    <message>
        <source>poundal</source>
        <extracomment>category 9</extracomment>
        <translation>poundal</translation>
    </message>
    <message>
        <source>sthene</source>
        <extracomment>category 9</extracomment>
        <translation>estena</translation>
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
        <translation>microbar</translation>
    </message>
    <message>
        <source>millibar</source>
        <extracomment>category 10</extracomment>
        <translation>milibar</translation>
    </message>
    <message>
        <source>mm Hg</source>
        <extracomment>category 10</extracomment>
        <translation>mm Hg</translation>
    </message>
    <message>
        <source>in of water (39.2F)</source>
        <extracomment>category 10</extracomment>
        <translation>in de agua (39.2F)</translation>
    </message>
    <message>
        <source>in of air (32F)</source>
        <extracomment>category 10</extracomment>
        <translation>in de aire (32F)</translation>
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
        <translation>cal (nutricional)</translation>
    </message>
    <message>
        <source>eV</source>
        <extracomment>category 11</extracomment>
        <translation>eV</translation>
    </message>
    <message>
        <source>therms</source>
        <extracomment>category 11</extracomment>
        <translation>therms</translation>
    </message>
    <message>
        <source>btu</source>
        <extracomment>category 11</extracomment>
        <translation>btu</translation>
    </message>
    <message>
        <source>btu (thermochemical)</source>
        <extracomment>category 11</extracomment>
        <translation>btu (termoquímica)</translation>
    </message>
    <message>
        <source>cal (thermochemical)</source>
        <extracomment>category 11</extracomment>
        <translation>cal (termoquímica)</translation>
    </message>
    <message>
        <source>°C heat unit</source>
        <extracomment>category 11</extracomment>
        <translation>unidad de calor °C</translation>
    </message>
    <message>
        <source>ft lb</source>
        <extracomment>category 11</extracomment>
        <translation>ft lb</translation>
    </message>
    <message>
        <source>gal (UK-auto gas)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (UK, gasolina)</translation>
    </message>
    <message>
        <source>gal (US-auto gas)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (US, gasolina)</translation>
    </message>
    <message>
        <source>gal (UK-aviation gas)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (UK, gasolina de aviación)</translation>
    </message>
    <message>
        <source>gal (US-aviation gas)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (US, gasolina de aviación)</translation>
    </message>
    <message>
        <source>gal (UK-diesel)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (UK, gasóleo)</translation>
    </message>
    <message>
        <source>gal (US-diesel)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (US, gasóleo)</translation>
    </message>
    <message>
        <source>gal (UK-LPG)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (UK, GLP)</translation>
    </message>
    <message>
        <source>gal (US-LPG)</source>
        <extracomment>category 11</extracomment>
        <translation>gal (US, GLP)</translation>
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
        <translation>tonelada (explosivo)</translation>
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
        <translation>unidad astronómica (ua 1996)</translation>
    </message>
    <message>
        <source>light year (Julian)</source>
        <extracomment>category 12</extracomment>
        <translation>año luz (juliano)</translation>
    </message>
    <message>
        <source>parsec</source>
        <extracomment>category 12</extracomment>
        <translation>pársec</translation>
    </message>
    <message>
        <source>light year (traditional)</source>
        <extracomment>category 12</extracomment>
        <translation>año luz (tradicional)</translation>
    </message>
    <message>
        <source>light minute</source>
        <extracomment>category 12</extracomment>
        <translation>minuto luz</translation>
    </message>
    <message>
        <source>light hour</source>
        <extracomment>category 12</extracomment>
        <translation>hora luz</translation>
    </message>
    <message>
        <source>light day</source>
        <extracomment>category 12</extracomment>
        <translation>día luz</translation>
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
        <translation>revolución/h</translation>
    </message>
    <message>
        <source>revolution/m</source>
        <extracomment>category 13</extracomment>
        <translation>revolución/m</translation>
    </message>
    <message>
        <source>revolution/s</source>
        <extracomment>category 13</extracomment>
        <translation>revolución/s</translation>
    </message>
    <message>
        <source>fresnel</source>
        <extracomment>category 13</extracomment>
        <translation>fresnel</translation>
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
        <translation>estéreo/s</translation>
    </message>
    <message>
        <source>stere/m</source>
        <extracomment>category 14</extracomment>
        <translation>estéreo/m</translation>
    </message>
    <message>
        <source>stere/h</source>
        <extracomment>category 14</extracomment>
        <translation>estéreo/h</translation>
    </message>
    <message>
        <source>stere/d</source>
        <extracomment>category 14</extracomment>
        <translation>estéreo/d</translation>
    </message>
    <message>
        <source>barrel/s (Petroleum)</source>
        <extracomment>category 14</extracomment>
        <translation>barril/s (petróleo)</translation>
    </message>
    <message>
        <source>barrel/m (Petroleum)</source>
        <extracomment>category 14</extracomment>
        <translation>barril/m (petróleo)</translation>
    </message>
    <message>
        <source>barrel/h (Petroleum)</source>
        <extracomment>category 14</extracomment>
        <translation>barril/h (petróleo)</translation>
    </message>
    <message>
        <source>barrel/d (Petroleum)</source>
        <extracomment>category 14</extracomment>
        <translation>barril/d (petróleo)</translation>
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
        <translation>t/s (larga)</translation>
    </message>
    <message>
        <source>t/m (Long)</source>
        <extracomment>category 15</extracomment>
        <translation>t/m (larga)</translation>
    </message>
    <message>
        <source>t/h (Long)</source>
        <extracomment>category 15</extracomment>
        <translation>t/h (larga)</translation>
    </message>
    <message>
        <source>t/d (Long)</source>
        <extracomment>category 15</extracomment>
        <translation>t/d (larga)</translation>
    </message>
    <message>
        <source>t/s (Metric)</source>
        <extracomment>category 15</extracomment>
        <translation>t/s (métrica)</translation>
    </message>
    <message>
        <source>t/m (Metric)</source>
        <extracomment>category 15</extracomment>
        <translation>t/m (métrica)</translation>
    </message>
    <message>
        <source>t/h (Metric)</source>
        <extracomment>category 15</extracomment>
        <translation>t/h (métrica)</translation>
    </message>
    <message>
        <source>t/d (Metric)</source>
        <extracomment>category 15</extracomment>
        <translation>t/d (métrica)</translation>
    </message>
    <message>
        <source>t/s (Short)</source>
        <extracomment>category 15</extracomment>
        <translation>t/s (corta)</translation>
    </message>
    <message>
        <source>t/m (Short)</source>
        <extracomment>category 15</extracomment>
        <translation>t/m (corta)</translation>
    </message>
    <message>
        <source>t/h (Short)</source>
        <extracomment>category 15</extracomment>
        <translation>t/h (corta)</translation>
    </message>
    <message>
        <source>t/d (Short)</source>
        <extracomment>category 15</extracomment>
        <translation>t/d (corta)</translation>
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
        <translation>g/100 millas (US)</translation>
    </message>
    <message>
        <source>g/100 miles (UK)</source>
        <extracomment>category 16</extracomment>
        <translation>g/100 millas (UK)</translation>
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
        <translation>toneladas/gal (largas, UK)</translation>
    </message>
    <message>
        <source>tons/gal (long US)</source>
        <extracomment>category 17</extracomment>
        <translation>toneladas/gal (largas, US)</translation>
    </message>
    <message>
        <source>tons/gal (short UK)</source>
        <extracomment>category 17</extracomment>
        <translation>toneladas/gal (cortas, UK)</translation>
    </message>
    <message>
        <source>tons/gal (short US)</source>
        <extracomment>category 17</extracomment>
        <translation>toneladas/gal (cortas, US)</translation>
    </message>
    <message>
        <source>aluminum</source>
        <extracomment>category 17</extracomment>
        <translation>aluminio</translation>
    </message>
    <message>
        <source>copper</source>
        <extracomment>category 17</extracomment>
        <translation>cobre</translation>
    </message>
    <message>
        <source>gold</source>
        <extracomment>category 17</extracomment>
        <translation>oro</translation>
    </message>
    <message>
        <source>iron</source>
        <extracomment>category 17</extracomment>
        <translation>hierro</translation>
    </message>
    <message>
        <source>lead</source>
        <extracomment>category 17</extracomment>
        <translation>plomo</translation>
    </message>
    <message>
        <source>silver</source>
        <extracomment>category 17</extracomment>
        <translation>plata</translation>
    </message>
    <message>
        <source>water</source>
        <extracomment>category 17</extracomment>
        <translation>agua</translation>
    </message>
    <message>
        <source>m/s²</source>
        <extracomment>category 18</extracomment>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>centigal</source>
        <extracomment>category 18</extracomment>
        <translation>centigal</translation>
    </message>
    <message>
        <source>cm/s²</source>
        <extracomment>category 18</extracomment>
        <translation>cm/s²</translation>
    </message>
    <message>
        <source>decigal</source>
        <extracomment>category 18</extracomment>
        <translation>decigal</translation>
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
        <translation>unidad g</translation>
    </message>
    <message>
        <source>gal</source>
        <extracomment>category 18</extracomment>
        <translation>gal</translation>
    </message>
    <message>
        <source>galileo</source>
        <extracomment>category 18</extracomment>
        <translation>galileo</translation>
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
        <translation>miligal</translation>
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
        <translation>Talla</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Estatura</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Age</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Estatura (cm)</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Australia</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Australia</translation>
    </message>
    <message>
        <source>International</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Internacional</translation>
    </message>
    <message>
        <source>Japan</source>
        <extracomment>clothing sizes</extracomment>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Type A</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo A</translation>
    </message>
    <message>
        <source>Type B</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo B</translation>
    </message>
    <message>
        <source>Type C</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo C</translation>
    </message>
    <message>
        <source>Type D</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo D</translation>
    </message>
    <message>
        <source>Type E</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo E</translation>
    </message>
    <message>
        <source>Type F</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo F</translation>
    </message>
    <message>
        <source>Type G</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo G</translation>
    </message>
    <message>
        <source>Type H</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo H</translation>
    </message>
    <message>
        <source>Type I</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo I</translation>
    </message>
    <message>
        <source>Type J</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo J</translation>
    </message>
    <message>
        <source>Type K</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo K</translation>
    </message>
    <message>
        <source>Type L</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo L</translation>
    </message>
    <message>
        <source>Type M</source>
        <extracomment>socket types</extracomment>
        <translation>Tipo M</translation>
    </message>
</context>
</TS>
