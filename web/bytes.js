// Texts between the page and the module: they cross as byte strings, one character per
// byte, as the desktop keeps them; typed text as UTF-8, as the desktop writes it.

const encoder = new TextEncoder();

export const toBytes = (text) => {
  let out = '';
  for (const b of encoder.encode(text)) out += String.fromCharCode(b);
  return out;
};

export const isByteText = (text) => !/[^\x00-\xff]/.test(text);

export const fromBytes = (bytes) => new TextDecoder().decode(Uint8Array.from(bytes, (c) => c.charCodeAt(0)));
