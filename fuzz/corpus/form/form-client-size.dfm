object F: TForm
  Left = 2147483000
  ClientWidth = 2147483647
  Top = -2147483000
  ClientHeight = -2147483648
end
