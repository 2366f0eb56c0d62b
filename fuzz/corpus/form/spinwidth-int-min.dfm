object F: TForm
  object S: TRealSpinEdit
    spinwidth = -2147483648
  end
end
