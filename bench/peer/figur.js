// The peers of the comparison: a figure of the renderer's comparison rewritten with an npm
// L-system library and walked with a plain turtle (x, y, heading and a stack for "[" and "]";
// Math.cos and Math.sin per F). It draws no pixel; the end point is printed so that the walk
// cannot be left out.
// Usage: node figur.js BIBLIOTHEK FIGUR [TIEFE]
//   BIBLIOTHEK: lindenmayer (1.5.4) or sysl (2.0.0); FIGUR: schneeflocke or pflanze
'use strict';

// The two figures as zolmira-render draws them (vergleich.py writes the same definitions).
const figuren = {
    // The start-up snowflake: nearly all of its lines lie beyond the 700 x 580 picture.
    schneeflocke: {
        axiom: 'F--F--F', regeln: { F: 'F+F--F+F' }, tiefe: 10,
        x: 175, y: 386, richtung: 0, laenge: 10, winkelzuwachs: 60,
    },
    // A plant whose every line lands in the picture.
    pflanze: {
        axiom: 'X', regeln: { X: 'F[+X]F[-X]+X', F: 'FF' }, tiefe: 7,
        x: 350, y: 10, richtung: 90, laenge: 2, winkelzuwachs: 25,
    },
};

// Each library rewrites the axiom TIEFE times.
const bibliotheken = {
    lindenmayer(figur, tiefe) {
        const LSystem = require('lindenmayer');
        return new LSystem({ axiom: figur.axiom, productions: figur.regeln }).iterate(tiefe);
    },
    sysl(figur, tiefe) {
        // sysl counts the axiom as the first of its iterations.
        return require('sysl')((zeichen) => figur.regeln[zeichen] ?? zeichen, tiefe + 1,
                               figur.axiom);
    },
};

const [bibliothek, name, tiefeText] = process.argv.slice(2);
const figur = figuren[name];
if (!(bibliothek in bibliotheken) || figur === undefined) {
    console.error('Aufruf: node figur.js lindenmayer|sysl schneeflocke|pflanze [TIEFE]');
    process.exit(2);
}
const tiefe = Number(tiefeText ?? figur.tiefe);
const wort = bibliotheken[bibliothek](figur, tiefe);

const grad = Math.PI / 180;
const stapel = [];
let x = figur.x;
let y = figur.y;
let winkel = figur.richtung * grad;
for (let i = 0; i < wort.length; ++i) {
    switch (wort.charCodeAt(i)) {
        case 70: // F
            x += Math.cos(winkel) * figur.laenge;
            y += Math.sin(winkel) * figur.laenge;
            break;
        case 43: // +
            winkel += figur.winkelzuwachs * grad;
            break;
        case 45: // -
            winkel -= figur.winkelzuwachs * grad;
            break;
        case 91: // [
            stapel.push([x, y, winkel]);
            break;
        case 93: // ]
            if (stapel.length > 0) [x, y, winkel] = stapel.pop();
            break;
    }
}
console.log(`${wort.length} Symbole, Endpunkt ${x.toFixed(6)} ${y.toFixed(6)}`);
