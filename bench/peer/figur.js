// The peer of the comparison: the start-up snowflake rewritten with the npm library
// lindenmayer and walked with a plain turtle (x, y, heading; Math.cos and Math.sin per F).
// It draws no pixel; the end point is printed so that the walk cannot be left out.
// Usage: node schneeflocke.js [TIEFE]   (default 10)
'use strict';
const LSystem = require('lindenmayer');

const tiefe = Number(process.argv[2] ?? 10);
const system = new LSystem({ axiom: 'F--F--F', productions: { F: 'F+F--F+F' } });
const wort = system.iterate(tiefe);

const winkelzuwachs = (60 / 180) * Math.PI;
const laenge = 10;
let x = 175;
let y = 386;
let winkel = 0;
for (let i = 0; i < wort.length; ++i) {
    const zeichen = wort.charCodeAt(i);
    if (zeichen === 70 /* F */) {
        x += Math.cos(winkel) * laenge;
        y += Math.sin(winkel) * laenge;
    } else if (zeichen === 43 /* + */) {
        winkel += winkelzuwachs;
    } else if (zeichen === 45 /* - */) {
        winkel -= winkelzuwachs;
    }
}
console.log(`${wort.length} Symbole, Endpunkt ${x.toFixed(6)} ${y.toFixed(6)}`);
